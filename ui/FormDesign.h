#pragma once

// The window's design, as a form description gives it: every control with its
// kind, its parent, its place and its caption. TForm1 builds itself from it,
// and so does the benchmarks' minimal window, whose controls must stand where
// the window's stand.

#include <QRect>

#include <string_view>

enum class ControlKind { Pane, Button, Panel, RadioButton, Label };

struct ControlDesign {
    std::string_view name;
    ControlKind kind;
    // "Form1" (the window) or "Panel1".
    std::string_view parent;
    // Left, top, width and height within the parent, in pixels at 96 pixels
    // per inch. A label sizes itself to its caption.
    QRect place;
    // The caption, UTF-8.
    std::string_view text;
};

// The window's outer rectangle, frame and caption bar included.
inline constexpr QRect FormOuterGeometry(227, 151, 600, 338);

// What Memo1 holds at start.
inline constexpr std::string_view FormSampleMatrix = "10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n";

// In the design's order: Qt stacks later siblings on top.
inline constexpr ControlDesign FormControls[] = {
    {"Memo1", ControlKind::Pane, "Form1", {40, 88, 81, 73}, ""},
    {"Button1", ControlKind::Button, "Form1", {112, 16, 65, 33}, "İşle"},
    {"Memo2", ControlKind::Pane, "Form1", {136, 88, 81, 73}, ""},
    {"Memo3", ControlKind::Pane, "Form1", {232, 88, 81, 73}, ""},
    {"Memo4", ControlKind::Pane, "Form1", {328, 88, 81, 73}, ""},
    {"Memo5", ControlKind::Pane, "Form1", {152, 200, 257, 89}, ""},
    {"Button2", ControlKind::Button, "Form1", {184, 16, 57, 33}, "Sonlandır"},
    {"Panel1", ControlKind::Panel, "Form1", {312, 8, 97, 57}, ""},
    {"RadioButton1", ControlKind::RadioButton, "Panel1", {8, 8, 65, 17}, "Maximum"},
    {"RadioButton2", ControlKind::RadioButton, "Panel1", {8, 32, 65, 17}, "Minimum"},
    {"Memo6", ControlKind::Pane, "Form1", {424, 88, 81, 73}, ""},
    {"Label1", ControlKind::Label, "Form1", {56, 72, 46, 13}, "Makinalar"},
    {"Label2", ControlKind::Label, "Form1", {16, 112, 19, 13}, "İşler"},
    {"Label3", ControlKind::Label, "Form1", {144, 72, 65, 13}, "Yatay İşlemler"},
    {"Label4", ControlKind::Label, "Form1", {240, 72, 68, 13}, "Düşey İşlemler"},
    {"Label5", ControlKind::Label, "Form1", {352, 72, 32, 13}, "Çözüm"},
    {"Label6", ControlKind::Label, "Form1", {432, 72, 72, 13}, "Matrisi Düzenle"},
    {"Label7", ControlKind::Label, "Form1", {256, 176, 42, 13}, "Sonuçlar"},
};

// The design of the control of that name; a name not in the design does not compile.
consteval const ControlDesign& FormControl(std::string_view name)
{
    for (const ControlDesign& control : FormControls) {
        if (control.name == name) return control;
    }
    throw "no control of that name in the design";
}
