// The Qt backend's one door for code that must meet the toolkit itself: tests that look at the
// widget a control is shown by, or at a bitmap's pixels as Qt holds them, and the tools that
// save pictures.
#pragma once

class QImage;
class QWidget;
class TBitmap;
class TControl;

// The widget that shows the control (for a form, its main window).
QWidget* QtWidget(const TControl& control);

// The pixels of a bitmap, and a bitmap of the pixels of an image (what a widget shows).
const QImage& QtImage(const TBitmap& bitmap);
TBitmap QtBitmap(const QImage& image);
