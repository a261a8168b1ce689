/*
 * Places the yearly trend tab's controls on `page` at fixed positions and returns them in a
 * TrendControls. These are the graph surface, the yellow item list, five captions each over a
 * white sunken value field, and the hint label. The disabled kind-total button, three kind option
 * buttons grouped with ids 0..2 and the grey print button follow. The captions are not kept in the
 * result.
 */
#include "analysis/trend_controls_panel.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "analysis/trend_picture_panel.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

constexpr const char* kKindCaptions[3] = {"売　　上", "仕　　入", "経　　費"};

// A caption over a key figure.
QLabel* Caption(QWidget* page, const char* name, const char* text, double x) {
  // Every caption shares the row at 6360 and the size 660 x 270; only the left edge varies.
  return MakeLabel(page, name, Utf8(text), x, 6360, 660, 270,
                   Look().withFont(JapaneseFont(kPMincho, 10.5)).withAlign(Qt::AlignCenter));
}

// A sunken white field that shows a key figure; the white shades its frame.
QLabel* ValueField(QWidget* page, const char* name, double x) {
  // Fields sit at 6660, just under the captions, each 1320 wide; the right padding of 3 keeps
  // right-aligned figures off the sunken frame.
  return MakeLabel(page, name, {}, x, 6660, 1320, 300,
                   Look()
                       .withFont(JapaneseFont(kPGothic, 10.5))
                       .withAlign(Qt::AlignRight | Qt::AlignVCenter)
                       .withText(Qt::black)
                       .withFill(Qt::white, Look::FillRole::Window)
                       .withPadding(QMargins(0, 0, 3, 0))
                       .withSunkenFrame());
}

}  // namespace

TrendControls BuildTrendControls(QWidget* page) {
  TrendControls ui;
  ui.picture = MakeControl<TrendPicture>(page, "Picture1", 120, 555, 11295, 5550);
  ui.items = MakeList(page, "List2", 240, 6240, 2025, 1500,
                      Look().withFont(JapaneseFont(kPMincho, 9)).withFill(QColor(0xFF, 0xFF, 0xC0)));

  // Each field starts left of its caption (2520 under 2880), so the wider field sits about centred
  // under it: 2880 + 330 and 2520 + 660 are 3210 and 3180.
  Caption(page, "Label46", "実働日", 2880);
  Caption(page, "Label45", "総合計", 4680);
  Caption(page, "Label37", "最高値", 6480);
  Caption(page, "Label38", "最低値", 8280);
  Caption(page, "Label39", "平均値", 10080);
  ui.workingDays = ValueField(page, "Label44", 2520);
  ui.total = ValueField(page, "Label43", 4350);
  ui.highest = ValueField(page, "Label40", 6180);
  ui.lowest = ValueField(page, "Label41", 8010);
  ui.average = ValueField(page, "Label42", 9840);
  ui.hint = MakeLabel(page, "Label36", {}, 4920, 7080, 3390, 345,
                      Look().withFont(JapaneseFont(kPGothic, 10.5)).withAlign(Qt::AlignCenter));

  ui.kindTotal = MakeCommandButton(page, "Command11", Utf8("合計"), 2760, 7440, 1053, 338,
                                   Look().withFont(JapaneseFont(kPMincho, 10.5)));
  // It starts disabled; choosing a kind enables it.
  ui.kindTotal->setEnabled(false);

  constexpr double kKindLefts[3] = {4800, 6240, 7560};
  ui.kindGroup = new QButtonGroup(page);
  for (int i = 0; i < 3; ++i) {
    ui.kinds[i] = MakeOptionButton(page, IndexedName("Option4", i), Utf8(kKindCaptions[i]), kKindLefts[i], 7440, 923,
                                   338, Look().withFont(JapaneseFont(kPMincho, 10.5, true)));
    // The id given here is the kind index that the group's idClicked passes on.
    ui.kindGroup->addButton(ui.kinds[i], i);
  }

  ui.print = MakeCommandButton(page, "Command9", Utf8("印　　刷"), 10080, 7440, 923, 338,
                               Look().withFill(QColor(0xC0, 0xC0, 0xC0)));
  return ui;
}

}  // namespace tarvelo
