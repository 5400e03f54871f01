// The main window's controls as data: each control's property list, in the
// order the window makes them, and the events bound to the window's handlers.
#include "ui/silhodatool.h"

#include "ui/controls.h"
#include "ui/customcbuttonx.h"
#include "ui/listbox.h"

namespace {
using RectDecor = ControlArrayMember<RectangleControl>;
using LblDecor = ControlArrayMember<LabelControl>;
using BtnLineWidth = ControlArrayMember<CustomcButtonX>;
using BtnEnableFill = ControlArrayMember<CustomcButtonX>;

// Only GuiLabelFileExists uses it, as its Value, and that label's own list also names the symbol
// font it is drawn in.
const char* const kCheckMark = "\xEF\x83\xBC";  // U+F0FC, the symbol font's check mark

// ---- What every control of one kind shares on this window ----

const Setting kRectangle[] = {
    {"Enabled", true}, {"BorderThickness", 1}, {"Transparent", true}, {"Visible", true},
};

// Defaults for every label on the window. A label's own list may name a key again with another
// value: GuiLabelBottomInfo gives TextColor 0x7E7E7E, FontSize 13 and FontUnit 0 against the
// 0xFFFFFF, 15 and 2 set here.
const Setting kLabel[] = {
    {"Enabled", true},        {"TabStop", true},         {"Multiline", false},    {"Selectable", false},
    {"Transparent", false},   {"TextColor", rgb(0xFFFFFF)}, {"FontName", "System"}, {"FontSize", 15},
    {"FontUnit", 2},          {"TextAlignment", 0},      {"Visible", true},       {"Bold", false},
    {"Italic", false},        {"Underline", false},
};

// Shared by the three text fields. All three get TabIndex 0 from here, and none of their own lists
// sets it again; setFocusOrder is where the window sets the tab cycle.
const Setting kTextField[] = {
    {"Enabled", true},          {"TabStop", true},          {"TabIndex", 0},
    {"BackgroundColor", rgb(0x000000)}, {"HasBorder", false}, {"TextColor", rgb(0xFFFFFF)},
    {"Transparent", false},     {"AllowFocusRing", false},  {"Visible", true},
    {"FontName", "System"},     {"FontSize", 15},           {"FontUnit", 0},
    {"TextAlignment", 1},       {"AllowTabs", false},       {"ReadOnly", false},
    {"MaximumCharactersAllowed", 0}, {"Bold", false},       {"Italic", false},
    {"Underline", false},       {"Format", ""},             {"ValidationMask", ""},
    {"Hint", ""},
};

// Used by canvasLogo and canvasPreview. Neither own list changes these keys, so both keep
// AllowFocus false and DoubleBuffer false.
const Setting kCanvas[] = {
    {"Enabled", true}, {"TabStop", true}, {"AllowFocus", false}, {"AllowTabs", false},
    {"Transparent", true}, {"Visible", true}, {"DoubleBuffer", false},
};

// Shared by all seven CustomcButtonX controls: btnShow, both btnLineWidth, both btnEnableFill,
// btnExport and btnQuit. Only btnShow replaces the Visible true given here.
const Setting kButton[] = {
    {"Enabled", true}, {"TabStop", true}, {"AllowFocus", false}, {"AllowTabs", false},
    {"Transparent", true}, {"DoubleBuffer", false}, {"State", 0}, {"Backcolor", 0},
    {"Untitled", 0}, {"Visible", true},
};

// XMLList is the only list box. Most of its look is set in k_XMLList itself; these add only the
// enabled, tab stop, visible and font style flags.
const Setting kListBox[] = {
    {"Enabled", true}, {"TabStop", true}, {"Visible", true}, {"Bold", false}, {"Italic", false},
    {"Underline", false},
};

// Timer2's list gives RunMode 1 in place of this, while Timer1's repeats the same 2. Neither timer
// list carries a Name, an Index, a position or an InitialParent; the Spec entry alone names each
// timer.
const Setting kTimer[] = {{"RunMode", 2}};  // overridden by each timer's own list

// ---- Settings panel: controls 1 to 20 ----

const Setting k_rectDecor8[] = {
    {"Name", "rectDecor"}, {"Index", 8}, {"Left", 0}, {"Top", 41}, {"Width", 900}, {"Height", 638},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true}, {"InitialParent", ""},
    {"FillColor", rgb(0x181818)}, {"TopLeftColor", rgb(0x2B2B2B)}, {"BottomRightColor", rgb(0x2B2B2B)},
};
// Boxes that sit side by side overlap by one pixel, so their one-pixel borders (kRectangle's
// BorderThickness 1) fall on one line. This box runs from 291 to 291+420=711, and rectDecor2 to
// its left ends at 188+104=292.
const Setting k_rectDecor7[] = {
    {"Name", "rectDecor"}, {"Index", 7}, {"Left", 291}, {"Top", 632}, {"Width", 420}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", true}, {"LockBottom", true},
    {"InitialParent", "rectDecor$8"},
    {"FillColor", rgb(0x000000)}, {"TopLeftColor", rgb(0x333333)}, {"BottomRightColor", rgb(0x333333)},
};
// Left and Top are given in the window's frame, not the parent's. Here 296,639 lies 5 right of and
// 7 below rectDecor7's 291,632, and 7 is the top inset every label and text field here keeps
// inside its 33-pixel box. outline.png is the starting value.
const Setting k_guiTextTargetFile[] = {
    {"Name", "guiTextTargetFile"}, {"Index", kNoIndex}, {"Left", 296}, {"Top", 639}, {"Width", 205},
    {"Height", 22}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
    {"InitialParent", "rectDecor$7"}, {"Value", "outline.png"},
};
// Starts hidden, because its own Visible false replaces kButton's true, and it has an empty
// caption. Its right edge, 642+69=711, is rectDecor7's right edge.
const Setting k_btnShow[] = {
    {"Name", "btnShow"}, {"Index", kNoIndex}, {"Left", 642}, {"Top", 632}, {"Width", 69}, {"Height", 33},
    {"LockLeft", false}, {"LockTop", false}, {"LockRight", true}, {"LockBottom", true},
    {"InitialParent", "rectDecor$7"}, {"Caption", ""}, {"Visible", false},
};
// Spans 780 to 825, so it shares one pixel with rectDecor1 (677+104=781) on its left and with
// btnLineWidth1 (Left 824) on its right.
const Setting k_rectDecor5[] = {
    {"Name", "rectDecor"}, {"Index", 5}, {"Left", 780}, {"Top", 561}, {"Width", 45}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true},
    {"InitialParent", "rectDecor$8"},
    {"FillColor", rgb(0x000000)}, {"TopLeftColor", rgb(0x333333)}, {"BottomRightColor", rgb(0x333333)},
};
// Value 10 matches intLineWidth's starting value in the header. restoreStoredSettings is declared
// to bring the stored width into both.
const Setting k_GuiLabelLineWidth[] = {
    {"Name", "GuiLabelLineWidth"}, {"Index", kNoIndex}, {"Left", 789}, {"Top", 568}, {"Width", 27},
    {"Height", 21}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", false},
    {"InitialParent", "rectDecor$5"}, {"Value", "10"},
};
// Both btnLineWidth members bind the same three handlers, which get the pressed member as sender.
// The pair covers 824 to 857 and 856 to 889: one pixel shared, and ending at 889, rectDecor3's
// right edge (188+701).
const Setting k_btnLineWidth1[] = {
    {"Name", "btnLineWidth"}, {"Index", 1}, {"Left", 824}, {"Top", 561}, {"Width", 33}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true},
    {"InitialParent", "rectDecor$8"}, {"Caption", ""},
};
const Setting k_rectDecor1[] = {
    {"Name", "rectDecor"}, {"Index", 1}, {"Left", 677}, {"Top", 561}, {"Width", 104}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true},
    {"InitialParent", "rectDecor$8"},
    {"FillColor", rgb(0x000000)}, {"TopLeftColor", rgb(0x333333)}, {"BottomRightColor", rgb(0x333333)},
};
const Setting k_lblDecor1[] = {
    {"Name", "lblDecor"}, {"Index", 1}, {"Left", 684}, {"Top", 568}, {"Width", 88}, {"Height", 21},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", false},
    {"InitialParent", "rectDecor$1"}, {"Value", "LINE WIDTH"},
};
// The line width members are numbered 1 and 2, while btnEnableFill uses 0 and 1.
const Setting k_btnLineWidth2[] = {
    {"Name", "btnLineWidth"}, {"Index", 2}, {"Left", 856}, {"Top", 561}, {"Width", 33}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true},
    {"InitialParent", "rectDecor$8"}, {"Caption", ""},
};
// Listed before index 0 although it sits to its right. ENABLE covers 355 to 420 and DISABLE covers
// 291 to 356, so again one pixel is shared. Both members bind the same handlers.
const Setting k_btnEnableFill1[] = {
    {"Name", "btnEnableFill"}, {"Index", 1}, {"Left", 355}, {"Top", 561}, {"Width", 65}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true},
    {"InitialParent", "rectDecor$8"}, {"Caption", "ENABLE"},
};
// Its left edge of 291 lines up with rectDecor7 and rectDecor13, the boxes below it.
const Setting k_btnEnableFill0[] = {
    {"Name", "btnEnableFill"}, {"Index", 0}, {"Left", 291}, {"Top", 561}, {"Width", 65}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true},
    {"InitialParent", "rectDecor$8"}, {"Caption", "DISABLE"},
};
// The caption column starts at 188, the left edge also of rectDecor3, rectDecor12 and rectDecor2.
// At 104 wide it ends at 292, one pixel into the DISABLE button.
const Setting k_rectDecor11[] = {
    {"Name", "rectDecor"}, {"Index", 11}, {"Left", 188}, {"Top", 561}, {"Width", 104}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true},
    {"InitialParent", "rectDecor$8"},
    {"FillColor", rgb(0x000000)}, {"TopLeftColor", rgb(0x333333)}, {"BottomRightColor", rgb(0x333333)},
};
const Setting k_lblDecor2[] = {
    {"Name", "lblDecor"}, {"Index", 2}, {"Left", 195}, {"Top", 568}, {"Width", 88}, {"Height", 21},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", false},
    {"InitialParent", "rectDecor$11"}, {"Value", "FILL SLICES"},
};
// Top 600 is 6 below the row above, which ends at 561+33=594, so these two rows share no border.
// The next row, rectDecor2 at 632, does overlap this row's bottom edge of 633 by one pixel.
const Setting k_rectDecor12[] = {
    {"Name", "rectDecor"}, {"Index", 12}, {"Left", 188}, {"Top", 600}, {"Width", 104}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true},
    {"InitialParent", "rectDecor$8"},
    {"FillColor", rgb(0x000000)}, {"TopLeftColor", rgb(0x333333)}, {"BottomRightColor", rgb(0x333333)},
};
const Setting k_lblDecor3[] = {
    {"Name", "lblDecor"}, {"Index", 3}, {"Left", 195}, {"Top", 607}, {"Width", 88}, {"Height", 21},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", false},
    {"InitialParent", "rectDecor$12"}, {"Value", "COMP SIZE"},
};
// Together with rectDecor14 (506 to 711) it forms one strip from 291 to 507. That strip ends where
// rectDecor7 ends.
const Setting k_rectDecor13[] = {
    {"Name", "rectDecor"}, {"Index", 13}, {"Left", 291}, {"Top", 600}, {"Width", 216}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true},
    {"InitialParent", "rectDecor$8"},
    {"FillColor", rgb(0x000000)}, {"TopLeftColor", rgb(0x333333)}, {"BottomRightColor", rgb(0x333333)},
};
// Value 0 matches intWidth's starting value. The field sits 11 in from rectDecor13's left and 7
// down from its top.
const Setting k_guiTextCompWIdth[] = {
    {"Name", "guiTextCompWIdth"}, {"Index", kNoIndex}, {"Left", 302}, {"Top", 607}, {"Width", 100},
    {"Height", 22}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
    {"InitialParent", "rectDecor$13"}, {"Value", "0"},
};
const Setting k_rectDecor14[] = {
    {"Name", "rectDecor"}, {"Index", 14}, {"Left", 506}, {"Top", 600}, {"Width", 205}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true},
    {"InitialParent", "rectDecor$8"},
    {"FillColor", rgb(0x000000)}, {"TopLeftColor", rgb(0x333333)}, {"BottomRightColor", rgb(0x333333)},
};
// Value 0 matches intHeight's starting value. 517 is 11 in from rectDecor14's 506, the same inset
// the width field keeps.
const Setting k_guiTextCompHeight[] = {
    {"Name", "guiTextCompHeight"}, {"Index", kNoIndex}, {"Left", 517}, {"Top", 607}, {"Width", 100},
    {"Height", 22}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
    {"InitialParent", "rectDecor$14"}, {"Value", "0"},
};

// ---- Header, preview, footer and EXPORT: controls 21 to 30 ----

const Setting k_rectDecor0[] = {
    {"Name", "rectDecor"}, {"Index", 0}, {"Left", 0}, {"Top", 0}, {"Width", 900}, {"Height", 42},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", false}, {"InitialParent", ""},
    {"FillColor", rgb(0x1E1E1E)}, {"TopLeftColor", rgb(0x2B2B2B)}, {"BottomRightColor", rgb(0x2B2B2B)},
};
// The header strip rectDecor0 spans 0 to 42 and rectDecor8 starts at 41, the same one-pixel
// overlap. This canvas binds only an Open event.
const Setting k_canvasLogo[] = {
    {"Name", "canvasLogo"}, {"Index", kNoIndex}, {"Left", 3}, {"Top", 6}, {"Width", 210}, {"Height", 31},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
    {"InitialParent", "rectDecor$0"},
};
// Repeats kTimer's RunMode 2 and adds a Period of 500. Its name comes from the Spec entry.
const Setting k_Timer1[] = {{"RunMode", 2}, {"Period", 500}};
// Locked on all four sides like rectDecor8, but top-level, with InitialParent empty. It frames 188
// to 889 across and 54 to 555 down.
const Setting k_rectDecor3[] = {
    {"Name", "rectDecor"}, {"Index", 3}, {"Left", 188}, {"Top", 54}, {"Width", 701}, {"Height", 501},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true}, {"InitialParent", ""},
    {"FillColor", rgb(0x000000)}, {"TopLeftColor", rgb(0x2B2B2B)}, {"BottomRightColor", rgb(0x2B2B2B)},
};
// No events are bound here; the header gives cmdDrawSlices the rebuilding of the preview. The
// canvas is inset 9 on the left and 8 elsewhere: 197+684=881 against 889, and 62+485=547 against
// 555.
const Setting k_canvasPreview[] = {
    {"Name", "canvasPreview"}, {"Index", kNoIndex}, {"Left", 197}, {"Top", 62}, {"Width", 684}, {"Height", 485},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true},
    {"InitialParent", "rectDecor$3"},
};
// The footer starts at 678, one pixel above rectDecor8's bottom at 41+638=679.
const Setting k_rectDecor9[] = {
    {"Name", "rectDecor"}, {"Index", 9}, {"Left", 0}, {"Top", 678}, {"Width", 900}, {"Height", 42},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", true}, {"LockBottom", true}, {"InitialParent", ""},
    {"FillColor", rgb(0x1E1E1E)}, {"TopLeftColor", rgb(0x2B2B2B)}, {"BottomRightColor", rgb(0x2B2B2B)},
};
// UNLOADED is the starting text. TextColor, FontSize and FontUnit here replace kLabel's; FontName
// only repeats System.
const Setting k_GuiLabelBottomInfo[] = {
    {"Name", "GuiLabelBottomInfo"}, {"Index", kNoIndex}, {"Left", 11}, {"Top", 685}, {"Width", 378},
    {"Height", 28}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
    {"InitialParent", "rectDecor$9"}, {"Value", "UNLOADED"}, {"TextColor", rgb(0x7E7E7E)},
    {"FontName", "System"}, {"FontSize", 13}, {"FontUnit", 0},
};
// Spans 371 to 856, which overlaps GuiLabelBottomInfo's 11 to 389 by 18 pixels. TextAlignment 3
// replaces kLabel's 0. It ends 12 pixels short of GuiLabelFileExists.
const Setting k_GuiLabelBottomInfoRight[] = {
    {"Name", "GuiLabelBottomInfoRight"}, {"Index", kNoIndex}, {"Left", 371}, {"Top", 685}, {"Width", 485},
    {"Height", 28}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", false},
    {"InitialParent", "rectDecor$9"}, {"Value", ""}, {"TextColor", rgb(0x7E7E7E)},
    {"FontName", "System"}, {"FontSize", 13}, {"FontUnit", 0}, {"TextAlignment", 3},
};
// Starts hidden; the header gives hideExportIndicators the hiding of this check mark. It spans 868
// to 895, inside the 900-wide footer.
const Setting k_GuiLabelFileExists[] = {
    {"Name", "GuiLabelFileExists"}, {"Index", kNoIndex}, {"Left", 868}, {"Top", 683}, {"Width", 27},
    {"Height", 31}, {"LockLeft", false}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", false},
    {"InitialParent", "rectDecor$9"}, {"Value", kCheckMark}, {"TextColor", rgb(0x37FF3D)},
    {"FontName", "Wingdings"}, {"FontSize", 25}, {"FontUnit", 2}, {"Visible", false},
};
// Top-level, although it lies over rectDecor8's area. It covers 716 to 889 and 600 to 666, and its
// right edge matches rectDecor3 and btnLineWidth2.
const Setting k_btnExport[] = {
    {"Name", "btnExport"}, {"Index", kNoIndex}, {"Left", 716}, {"Top", 600}, {"Width", 173}, {"Height", 66},
    {"LockLeft", false}, {"LockTop", false}, {"LockRight", true}, {"LockBottom", true}, {"InitialParent", ""},
    {"Caption", "EXPORT"},
};

// ---- Mapping list, IMPORT, target caption and message timer: controls 31 to 36 ----

const Setting k_rectDecor4[] = {
    {"Name", "rectDecor"}, {"Index", 4}, {"Left", 10}, {"Top", 54}, {"Width", 173}, {"Height", 500},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", true}, {"InitialParent", ""},
    {"FillColor", rgb(0x000000)}, {"TopLeftColor", rgb(0x2B2B2B)}, {"BottomRightColor", rgb(0x2B2B2B)},
};
// Inset inside rectDecor4 by 2 on the left and top and 1 on the right and bottom: 12+170=182
// against 183, and 56+497=553 against 554. Of the three columns, ColumnWidths makes the middle one
// zero wide. All eight list handlers are bound in batch1.
const Setting k_XMLList[] = {
    {"Name", "XMLList"}, {"Index", kNoIndex}, {"Left", 12}, {"Top", 56}, {"Width", 170}, {"Height", 497},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", true},
    {"InitialParent", "rectDecor$4"},
    {"TabIndex", 0}, {"HasBorder", false}, {"ColumnCount", 3}, {"ColumnWidths", "*,0,30"},
    {"DefaultRowHeight", -1}, {"GridLinesHorizontalStyle", 0}, {"GridLinesVerticalStyle", 0},
    {"HasHeader", false}, {"HeadingIndex", -1}, {"InitialValue", ""}, {"HasHorizontalScrollbar", false},
    {"HasVerticalScrollbar", false}, {"DropIndicatorVisible", false}, {"Transparent", false},
    {"AllowFocusRing", false}, {"FontName", "System"}, {"FontSize", 0}, {"FontUnit", 0},
    {"AllowAutoHideScrollbars", true}, {"AllowResizableColumns", false}, {"AllowRowDragging", false},
    {"AllowRowReordering", false}, {"AllowExpandableRows", false}, {"RequiresSelection", true},
    {"RowSelectionType", 1},
};
// Caption IMPORT. It shares rectDecor4's column (Left 10, Width 173) and has btnExport's 173 by 66
// size.
const Setting k_btnQuit[] = {
    {"Name", "btnQuit"}, {"Index", kNoIndex}, {"Left", 10}, {"Top", 600}, {"Width", 173}, {"Height", 66},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true}, {"InitialParent", ""},
    {"Caption", "IMPORT"},
};
// Top-level, although it lies within rectDecor8's area where rectDecor11 and rectDecor12 name
// rectDecor$8 as their parent. It still shares a one-pixel edge with rectDecor12 (bottom 633) and
// rectDecor7 (Left 291).
const Setting k_rectDecor2[] = {
    {"Name", "rectDecor"}, {"Index", 2}, {"Left", 188}, {"Top", 632}, {"Width", 104}, {"Height", 33},
    {"LockLeft", true}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", true}, {"InitialParent", ""},
    {"FillColor", rgb(0x000000)}, {"TopLeftColor", rgb(0x333333)}, {"BottomRightColor", rgb(0x333333)},
};
const Setting k_lblDecor0[] = {
    {"Name", "lblDecor"}, {"Index", 0}, {"Left", 195}, {"Top", 639}, {"Width", 88}, {"Height", 21},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", false},
    {"InitialParent", "rectDecor$2"}, {"Value", "TARGET FILE"},
};
// RunMode 1 replaces kTimer's 2, and the Period is 4000, eight times Timer1's.
const Setting k_Timer2[] = {{"RunMode", 1}, {"Period", 4000}};

using W = SilhodaTool;
using Spec = ControlSpec<W>;

// Controls 1 to 30, in the order they are made. Each entry gives the factory, the name, the index,
// the shared list, the own list and the bound events. Every control that names an InitialParent
// comes after that parent, and each Name and Index in an own list repeats the entry's values.
const std::vector<Spec>& batch0()
{
    // Built once, on the first call; every later call returns the same table.
    static const std::vector<Spec> table = {
        {makeMember<RectDecor>, "rectDecor", 8, kRectangle, k_rectDecor8, {}},
        {makeMember<RectDecor>, "rectDecor", 7, kRectangle, k_rectDecor7, {}},
        {makeSingle<TextFieldControl>, "guiTextTargetFile", kNoIndex, kTextField, k_guiTextTargetFile,
         {on(EventKind::GotFocus, &W::guiTextTargetFile_GotFocus),
          on(EventKind::SelChange, &W::guiTextTargetFile_SelChange)}},
        {makeSingle<CustomcButtonX>, "btnShow", kNoIndex, kButton, k_btnShow,
         {on(EventKind::Open, &W::btnShow_Open), on(EventKind::MouseUp, &W::btnShow_MouseUp),
          on(EventKind::MouseDown, &W::btnShow_MouseDown)}},
        {makeMember<RectDecor>, "rectDecor", 5, kRectangle, k_rectDecor5, {}},
        {makeSingle<LabelControl>, "GuiLabelLineWidth", kNoIndex, kLabel, k_GuiLabelLineWidth, {}},
        {makeMember<BtnLineWidth>, "btnLineWidth", 1, kButton, k_btnLineWidth1,
         {on(EventKind::Open, &W::btnLineWidth_Open), on(EventKind::MouseUp, &W::btnLineWidth_MouseUp),
          on(EventKind::MouseDown, &W::btnLineWidth_MouseDown)}},
        {makeMember<RectDecor>, "rectDecor", 1, kRectangle, k_rectDecor1, {}},
        {makeMember<LblDecor>, "lblDecor", 1, kLabel, k_lblDecor1, {}},
        {makeMember<BtnLineWidth>, "btnLineWidth", 2, kButton, k_btnLineWidth2,
         {on(EventKind::Open, &W::btnLineWidth_Open), on(EventKind::MouseUp, &W::btnLineWidth_MouseUp),
          on(EventKind::MouseDown, &W::btnLineWidth_MouseDown)}},
        {makeMember<BtnEnableFill>, "btnEnableFill", 1, kButton, k_btnEnableFill1,
         {on(EventKind::Open, &W::btnEnableFill_Open), on(EventKind::MouseUp, &W::btnEnableFill_MouseUp),
          on(EventKind::MouseDown, &W::btnEnableFill_MouseDown)}},
        {makeMember<BtnEnableFill>, "btnEnableFill", 0, kButton, k_btnEnableFill0,
         {on(EventKind::Open, &W::btnEnableFill_Open), on(EventKind::MouseUp, &W::btnEnableFill_MouseUp),
          on(EventKind::MouseDown, &W::btnEnableFill_MouseDown)}},
        {makeMember<RectDecor>, "rectDecor", 11, kRectangle, k_rectDecor11, {}},
        {makeMember<LblDecor>, "lblDecor", 2, kLabel, k_lblDecor2, {}},
        {makeMember<RectDecor>, "rectDecor", 12, kRectangle, k_rectDecor12, {}},
        {makeMember<LblDecor>, "lblDecor", 3, kLabel, k_lblDecor3, {}},
        {makeMember<RectDecor>, "rectDecor", 13, kRectangle, k_rectDecor13, {}},
        {makeSingle<TextFieldControl>, "guiTextCompWIdth", kNoIndex, kTextField, k_guiTextCompWIdth,
         {on(EventKind::GotFocus, &W::guiTextCompWIdth_GotFocus),
          on(EventKind::SelChange, &W::guiTextCompWIdth_SelChange)}},
        {makeMember<RectDecor>, "rectDecor", 14, kRectangle, k_rectDecor14, {}},
        {makeSingle<TextFieldControl>, "guiTextCompHeight", kNoIndex, kTextField, k_guiTextCompHeight,
         {on(EventKind::GotFocus, &W::guiTextCompHeight_GotFocus),
          on(EventKind::SelChange, &W::guiTextCompHeight_SelChange)}},

        {makeMember<RectDecor>, "rectDecor", 0, kRectangle, k_rectDecor0, {}},
        {makeSingle<CanvasControl>, "canvasLogo", kNoIndex, kCanvas, k_canvasLogo,
         {on(EventKind::Open, &W::canvasLogo_Open)}},
        {makeSingle<TimerControl>, "Timer1", kNoIndex, kTimer, k_Timer1, {on(EventKind::Action, &W::Timer1_Action)}},
        {makeMember<RectDecor>, "rectDecor", 3, kRectangle, k_rectDecor3, {}},
        {makeSingle<CanvasControl>, "canvasPreview", kNoIndex, kCanvas, k_canvasPreview, {}},
        {makeMember<RectDecor>, "rectDecor", 9, kRectangle, k_rectDecor9, {}},
        {makeSingle<LabelControl>, "GuiLabelBottomInfo", kNoIndex, kLabel, k_GuiLabelBottomInfo, {}},
        {makeSingle<LabelControl>, "GuiLabelBottomInfoRight", kNoIndex, kLabel, k_GuiLabelBottomInfoRight, {}},
        {makeSingle<LabelControl>, "GuiLabelFileExists", kNoIndex, kLabel, k_GuiLabelFileExists, {}},
        {makeSingle<CustomcButtonX>, "btnExport", kNoIndex, kButton, k_btnExport,
         {on(EventKind::Open, &W::btnExport_Open), on(EventKind::MouseUp, &W::btnExport_MouseUp),
          on(EventKind::MouseDown, &W::btnExport_MouseDown)}},
    };
    return table;
}

// Controls 31 to 36. None names a parent from batch0, and the one parent used here, rectDecor4,
// comes before XMLList.
const std::vector<Spec>& batch1()
{
    static const std::vector<Spec> table = {
        {makeMember<RectDecor>, "rectDecor", 4, kRectangle, k_rectDecor4, {}},
        {makeSingle<ListBoxControl>, "XMLList", kNoIndex, kListBox, k_XMLList,
         {on(EventKind::Change, &W::XMLList_Change),
          on(EventKind::CellBackgroundPaint, &W::XMLList_CellBackgroundPaint),
          on(EventKind::CellTextPaint, &W::XMLList_CellTextPaint), on(EventKind::Open, &W::XMLList_Open),
          on(EventKind::CellClick, &W::XMLList_CellClick), on(EventKind::KeyDown, &W::XMLList_KeyDown),
          on(EventKind::MouseDown, &W::XMLList_MouseDown), on(EventKind::DoubleClick, &W::XMLList_DoubleClick)}},
        {makeSingle<CustomcButtonX>, "btnQuit", kNoIndex, kButton, k_btnQuit,
         {on(EventKind::Open, &W::btnQuit_Open), on(EventKind::MouseUp, &W::btnQuit_MouseUp),
          on(EventKind::MouseDown, &W::btnQuit_MouseDown)}},
        {makeMember<RectDecor>, "rectDecor", 2, kRectangle, k_rectDecor2, {}},
        {makeMember<LblDecor>, "lblDecor", 0, kLabel, k_lblDecor0, {}},
        {makeSingle<TimerControl>, "Timer2", kNoIndex, kTimer, k_Timer2, {on(EventKind::Action, &W::Timer2_Action)}},
    };
    return table;
}
}  // namespace

// Makes the 30 controls of batch0 on this window. No control in either batch names a parent from
// the other, so the two halves do not depend on each other for parents.
void SilhodaTool::_CreateControls0()
{
    createControls(*this, batch0());
}

// Makes the last six controls, among them XMLList and Timer2. After both halves the window holds
// the 36 controls the class comment counts.
void SilhodaTool::_CreateControls1()
{
    createControls(*this, batch1());
}
