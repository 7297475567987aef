#!/usr/bin/env python3
"""Turns a form description (a Qt Designer .ui file) into the form's constructor in C++.

    formgen.py SOURCE_DIR main/Main.ui main/Main.h Main.form.cpp

(the description and the form's header as paths under the source tree, the header also as the
form's code includes it).

The description holds every control with its place, size, caption, items, font, colour and
picture, the main menu, and which handler each event calls. The constructor made from it builds
all of that through the window layer's neutral classes, whatever backend shows them: each control
made with the form as its owner, given its parent, then its properties in the order written (a
radio group's items before its selected item), the menu, and last the event bindings, which name
the form's member functions so that a handler that does not exist does not build.

The form's header must match the description: every control member it declares is one the
description makes (a member left out would stay an uninitialised pointer), every control the
description makes has its member, and every handler it declares is bound to an event, by the
description or by the header itself (form_header.py says what counts as which).

The form's geometry is its designed place (x, y) and client size below the menu bar (width,
height). A plain QWidget that Designer puts into a main window is its client area, not a control.
Runs with the standard library only, on the machine that builds.
"""

import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from embed import picture_resource, write_if_changed
from form_header import HeaderError, read_form_header

# Designer's class of each menu element, and the window layer's.
MENU_CLASSES = {"QMenuBar": "TMainMenu", "QMenu": "TMenuItem"}
# The window layer's controls that a description places, besides the classes it names itself.
DESCRIBED_CONTROLS = {"TPanel", "TGroupBox", "TRadioGroup", "TImage", *MENU_CLASSES.values()}
# Signals as Designer knows them, by the event of the window layer they stand for.
SIGNALS = {"OnCreate(TObject*)": "OnCreate", "OnResize(TObject*)": "OnResize",
           "OnClick(TObject*)": "OnClick", "triggered()": "OnClick"}
# Properties whose value is an enumerator, written as the window layer names it.
ENUMERATIONS = {"Align": "SetAlign", "BevelInner": "SetBevelInner", "BevelOuter": "SetBevelOuter",
                "BorderStyle": "SetBorderStyle"}


class FormError(Exception):
    pass


def cpp_string(text: str) -> str:
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{escaped}"'


def child_text(element, path: str) -> str:
    found = element.find(path)
    if found is None or found.text is None:
        raise FormError(f"{element.get('name')}: no {path}")
    return found.text


def shortcut(text: str) -> str:
    """ "Ctrl+Q" as scCtrl | 'Q', "F1" as vkF1."""
    *modifiers, key = text.split("+")
    parts = [{"Ctrl": "scCtrl", "Shift": "scShift", "Alt": "scAlt"}[m] for m in modifiers]
    if len(key) == 1 and key.isalnum():
        parts.append(f"'{key.upper()}'")
    elif key.startswith("F") and key[1:].isdigit() and 1 <= int(key[1:]) <= 24:
        parts.append("vkF1" if key == "F1" else f"(vkF1 + {int(key[1:]) - 1})")
    else:
        raise FormError(f"shortcut {text}: no such key")
    return " | ".join(parts)


class FormWriter:
    def __init__(self, ui_path: Path):
        self.ui_path = ui_path
        self.controls = []
        self.bound_handlers = set()
        self.root = ElementTree.parse(ui_path).getroot()
        self.form_class = child_text(self.root, "class")
        self.headers = {"vcl/Forms.h"}
        self.pictures = ""
        self.lines = []
        self.custom_headers = {c.findtext("class"): c.findtext("header")
                               for c in self.root.iter("customwidget")}

    def emit(self, line: str) -> None:
        self.lines.append("    " + line)

    def make_control(self, name: str, cls: str) -> None:
        self.controls.append(name)
        self.emit(f"{name} = new {cls}(this);")
        self.emit(f'{name}->SetName("{name}");')

    def write(self, header: str) -> str:
        form = self.root.find("widget")
        if form is None or form.get("name") != self.form_class:
            raise FormError(f"the top widget must be the form {self.form_class}")
        self.properties(form, "", is_form=True)
        self.children(form, "this")
        actions = {action.get("name"): action for action in form.findall("action")}
        for bar in form.findall("widget[@class='QMenuBar']"):
            self.menu_bar(bar, actions)
        self.bindings()

        includes = "\n".join(f'#include "{h}"' for h in sorted(self.headers))
        body = "\n".join(self.lines)
        pictures = f"namespace {{\n\n{self.pictures}\n}} // namespace\n\n" if self.pictures else ""
        return (f"// Made by tools/formgen/formgen.py from {self.ui_path.name}: change the description, not this file.\n"
                f'#include "{header}"\n\n{includes}\n\n#include <cstdint>\n\n{pictures}'
                f"{self.form_class}::{self.form_class}()\n{{\n{body}\n}}\n")

    def children(self, parent, parent_name: str) -> None:
        for widget in parent.findall("widget"):
            cls, name = widget.get("class"), widget.get("name")
            if cls in MENU_CLASSES:
                continue
            if cls == "QWidget" and parent_name == "this":
                self.children(widget, "this")  # the main window's client area
                continue
            if cls not in self.custom_headers:
                raise FormError(f"{name}: {cls} is no control of the window layer")
            self.headers.add(self.custom_headers[cls])
            self.make_control(name, cls)
            self.emit(f"{name}->SetParent({parent_name});")
            self.properties(widget, f"{name}->")
            self.children(widget, name)

    def properties(self, widget, target: str, is_form: bool = False) -> None:
        name = widget.get("name")
        props = {p.get("name"): p for p in widget.findall("property")}
        font_done = False
        # The selected item needs its items, so it comes after every other property.
        order = sorted(props, key=lambda p: p == "ItemIndex")
        for prop in order:
            element = props[prop]
            value = element[0]
            if prop == "geometry":
                x, y, w, h = (int(child_text(value, k)) for k in ("x", "y", "width", "height"))
                self.emit(f"{target}SetBounds({x}, {y}, {w}, {h});")
            elif prop in ("windowTitle", "title", "Caption"):
                self.emit(f"{target}SetCaption({cpp_string(value.text or '')});")
            elif prop in ("font", "FontColor"):
                if not font_done:
                    self.emit(f"{target}SetFont({self.font(props)});")
                    font_done = True
            elif prop == "Color":
                self.emit(f"{target}SetColor({self.color(value)});")
            elif prop in ENUMERATIONS:
                self.emit(f"{target}{ENUMERATIONS[prop]}({value.text});")
            elif prop == "Items":
                items = ", ".join(cpp_string(s.text or "") for s in value.findall("string"))
                self.emit(f"{target}SetItems({{{items}}});")
            elif prop == "ItemIndex":
                self.emit(f"{target}SetItemIndex({int(value.text)});")
            elif prop == "Scaled" and is_form:
                self.emit(f"{target}SetScaled({value.text});")
            elif prop == "Picture":
                self.emit(f"{target}SetPicture({self.picture(name, value)});")
            else:
                raise FormError(f"{name}: property {prop} is not known")

    def font(self, props) -> str:
        fields = []
        if "font" in props:
            font = props["font"][0]
            fields.append(f".Name = {cpp_string(child_text(font, 'family'))}")
            fields.append(f".Size = {int(child_text(font, 'pointsize'))}")
            if font.findtext("bold") == "true":
                fields.append(".Bold = true")
        if "FontColor" in props:
            fields.append(f".Color = {self.color(props['FontColor'][0])}")
        return "TFont{" + ", ".join(fields) + "}"

    @staticmethod
    def color(value) -> str:
        return f"RGB({int(child_text(value, 'red'))}, {int(child_text(value, 'green'))}, {int(child_text(value, 'blue'))})"

    def picture(self, control: str, iconset) -> str:
        """The picture's file and its versions for denser screens ("logo@2x.png") beside it."""
        path = self.ui_path.parent / child_text(iconset, "normaloff")
        if not path.is_file():
            raise FormError(f"{control}: no picture {path}")
        denser = sorted(path.parent.glob(f"{path.stem}@*x{path.suffix}"))
        resource = f"{control}Picture"
        self.pictures += picture_resource(resource, [path, *denser])
        return resource

    def menu_bar(self, bar, actions) -> None:
        self.headers.add("vcl/Menus.h")
        name = bar.get("name")
        self.make_control(name, "TMainMenu")
        menus = {menu.get("name"): menu for menu in bar.findall("widget[@class='QMenu']")}
        for entry in bar.findall("addaction"):
            self.menu_item(entry.get("name"), name, menus, actions)
        self.emit(f"SetMenu({name});")

    def menu_item(self, name: str, parent: str, menus, actions) -> None:
        self.make_control(name, "TMenuItem")
        if name in menus:
            title = child_text(menus[name], "property[@name='title']/string")
            self.emit(f"{name}->SetCaption({cpp_string(title)});")
            self.emit(f"{parent}->Add({name});")
            for entry in menus[name].findall("addaction"):
                self.menu_item(entry.get("name"), name, menus, actions)
            return
        if name not in actions:
            raise FormError(f"menu item {name}: no such action")
        props = {p.get("name"): p[0] for p in actions[name].findall("property")}
        if props.get("separator") is not None and props["separator"].text == "true":
            self.emit(f'{name}->SetCaption("-");')
        else:
            self.emit(f"{name}->SetCaption({cpp_string(props['text'].text or '')});")
            if "shortcut" in props:
                self.emit(f"{name}->SetShortCut({shortcut(props['shortcut'].text)});")
        self.emit(f"{parent}->Add({name});")

    def bindings(self) -> None:
        for connection in self.root.iter("connection"):
            sender, signal = connection.findtext("sender"), connection.findtext("signal")
            receiver, slot = connection.findtext("receiver"), connection.findtext("slot")
            if receiver != self.form_class:
                raise FormError(f"{sender}.{signal}: handlers are the form's own")
            if signal not in SIGNALS:
                raise FormError(f"{sender}: signal {signal} is no event of the window layer")
            handler = slot.split("(")[0]
            self.bound_handlers.add(handler)
            event = SIGNALS[signal] if sender == self.form_class else f"{sender}->{SIGNALS[signal]}"
            self.emit(f"{event}.Bind(this, &{self.form_class}::{handler});")

    def header_mismatches(self, ui_name: str, header_name: str, header_text: str) -> list[str]:
        """What the form's header declares that the description does not make, and the reverse."""
        form_widget_class = self.root.find("widget").get("class")
        control_classes = DESCRIBED_CONTROLS | (self.custom_headers.keys() - {form_widget_class})
        header = read_form_header(header_text, self.form_class, control_classes)
        bound = self.bound_handlers | header.bound_here
        return ([f"{header_name} declares control {name}, which {ui_name} does not describe"
                 for name in header.controls if name not in self.controls] +
                [f"{ui_name} describes control {name}, which {header_name} does not declare"
                 for name in self.controls if name not in header.controls] +
                [f"{header_name} declares handler {name}, which {ui_name} binds to no event"
                 for name in header.handlers if name not in bound])


def main() -> int:
    if len(sys.argv) != 5:
        print("usage: formgen.py SOURCE_DIR FORM.ui FORM_HEADER OUTPUT.cpp", file=sys.stderr)
        return 2
    source, ui_name, header, output = Path(sys.argv[1]), sys.argv[2], sys.argv[3], Path(sys.argv[4])
    ui_path = source / ui_name
    try:
        writer = FormWriter(ui_path)
        text = writer.write(header)
    except (FormError, ElementTree.ParseError) as error:
        print(f"{ui_path}: {error}", file=sys.stderr)
        return 1
    try:
        mismatches = writer.header_mismatches(ui_name, header, (source / header).read_text(encoding="utf-8"))
    except (HeaderError, OSError) as error:
        mismatches = [f"{header}: {error}"]
    for mismatch in mismatches:
        print(f"formgen: {mismatch}", file=sys.stderr)
    if mismatches:
        return 1
    write_if_changed(output, text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
