#pragma once
// The pictures of the shape buttons, drawn from the shape table: a small oblique view of one
// sector with its four corners raised to the shape's corner heights.
#include <QPixmap>
#include <QString>

namespace vm::shell {

constexpr int kShapeGlyphSize = 24;

// The picture of shape 0..16 (numbers outside the table draw as flat).
QPixmap ShapeGlyph(int shape);

// The hint of a shape button: "Kształt N – " and what the shape is (0..10; empty otherwise).
QString ShapeHint(int shape);

}  // namespace vm::shell
