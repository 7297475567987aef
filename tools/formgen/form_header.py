"""What a form's header declares: its control members and its event handlers.

It reads one class, `class NAME ... { ... };`, and recognises, in its body outside any braces:
  - a control member: `CLASS* NAME;` (also `CLASS *A, *B;`) where CLASS is one of control_classes;
  - a handler: `void NAME(TObject* Sender);` (the parameter's name optional, a body allowed);
  - a handler the header binds itself: `&FORM::NAME` anywhere in the class, as a member's
    initialiser does.
Comments are ignored; every other declaration (other member functions, members of other types,
access labels) is left alone.
"""

import re
from dataclasses import dataclass, field

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
ACCESS_LABEL = re.compile(r"\b(?:public|protected|private)\s*:(?!:)")
POINTERS = re.compile(r"(\w+)\s*\*\s*(\w+(?:\s*,\s*\*\s*\w+)*)")
HANDLER = re.compile(r"void\s+(\w+)\s*\(\s*TObject\s*\*\s*\w*\s*\)")


class HeaderError(Exception):
    pass


@dataclass
class FormHeader:
    controls: dict = field(default_factory=dict)  # member name: its class
    handlers: list = field(default_factory=list)
    bound_here: set = field(default_factory=set)


def class_body(text: str, form_class: str) -> str:
    start = re.search(rf"\bclass\s+{form_class}\b[^;{{]*\{{", text)
    if start is None:
        raise HeaderError(f"declares no class {form_class}")
    depth, position = 1, start.end()
    while depth:
        if position == len(text):
            raise HeaderError(f"the class {form_class} does not end")
        depth += {"{": 1, "}": -1}.get(text[position], 0)
        position += 1
    return text[start.end():position - 1]


def outside_braces(body: str) -> str:
    """The body with every braced part (a function's body, a member's initialiser) as ';'."""
    kept, depth = [], 0
    for char in body:
        if char == "{":
            depth += 1
        elif char == "}":
            depth -= 1
            if depth == 0:
                kept.append(";")
        elif depth == 0:
            kept.append(char)
    return "".join(kept)


def read_form_header(text: str, form_class: str, control_classes) -> FormHeader:
    body = class_body(COMMENT.sub(" ", text), form_class)
    header = FormHeader(bound_here=set(re.findall(rf"&\s*{form_class}\s*::\s*(\w+)", body)))
    for declaration in ACCESS_LABEL.sub(";", outside_braces(body)).split(";"):
        declaration = declaration.strip()
        if handler := HANDLER.fullmatch(declaration):
            header.handlers.append(handler.group(1))
        elif (pointers := POINTERS.fullmatch(declaration)) and pointers.group(1) in control_classes:
            for name in re.findall(r"\w+", pointers.group(2)):
                header.controls[name] = pointers.group(1)
    return header
