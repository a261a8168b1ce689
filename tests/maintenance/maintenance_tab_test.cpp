// The controls of the maintenance tab: names, captions and first states.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>

#include "platform/twips.h"
#include "tab_harness.h"

namespace tarvelo::testing {
namespace {

// Reads each named control through the harness and checks its caption, the closing days offered by
// Combo1, and which controls start enabled, disabled or hidden.
TEST(MaintenanceTab, EveryControlHasItsNameAndCaption) {
  TabHarness t;
  // Pairs of object name and expected caption; an empty caption means the control must start with
  // no text.
  const std::pair<const char*, const char*> captions[] = {
      {"Label94", "項目の登録と修正"},
      {"Option6(0)", "売上"},
      {"Option6(1)", "仕入"},
      {"Option6(2)", "経費"},
      {"ComTuika", "追加"},
      {"Comshusei", "修正"},
      {"ComTorikeshi", "取消"},
      {"ComTouroku", "項目登録"},
      {"Option7(0)", "外税"},
      {"Option7(1)", "内税"},
      {"Option7(2)", "無税"},
      {"Option8(0)", "掛"},
      {"Option8(1)", "現金"},
      {"Label97", ""},
      {"Label98", ""},
      {"Text10", ""},
      {"Text11", ""},
      {"Label85", "使用者情報"},
      {"Label86(0)", "社名:"},
      {"Label86(1)", "住所:"},
      {"Label86(2)", "電話番号:"},
      {"Label86(3)", "銀行名:"},
      {"Label86(4)", "支店名:"},
      {"Label86(5)", "口座種別:"},
      {"Label86(6)", "口座番号:"},
      {"Label90", "消費税率:"},
      {"Text9", "10"},
      {"Label89", "以上は請求書の住所欄に記載する項目です"},
      {"Option5(0)", "普通預金"},
      {"Option5(1)", "当座預金"},
      {"Command17(0)", "登録"},
      {"Command6", "年間更新"},
      {"Label87", ""},
      {"Command19", "終了"},
      {"Command18(0)", ""},
      {"Label112", ""},
  };
  // The streamed name tells which control failed when a caption differs.
  for (const auto& [name, caption] : captions) EXPECT_EQ(t.text(name), U(caption)) << name;
  // The seven Text8 fields, numbered 0 to 6, are named "Text8(i)" and must all start empty.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(t.text(("Text8(" + std::to_string(i) + ")").c_str()), QString()) << i;
  // Frames are group boxes, so their captions are read from title() and not through text().
  EXPECT_EQ(t.find<QGroupBox>("Frame4")->title(), U("年間更新"));
  EXPECT_EQ(t.find<QGroupBox>("Frame3")->title(), U("データのバックアップ"));

  QComboBox* combo1 = t.find<QComboBox>("Combo1");
  QStringList days;
  // Every entry is collected so that both the order and the count, six days, are checked.
  for (int i = 0; i < combo1->count(); ++i) days << combo1->itemText(i);
  EXPECT_EQ(days, (QStringList{U("月末"), U("25日"), U("20日"), U("15日"), U("10日"), U("5日")}));
  // No closing day is preselected, so a credit item must have its day picked.
  EXPECT_EQ(combo1->currentText(), QString());
  // These controls have no caption to compare and are only looked up.
  for (const char* name : {"List3", "List4", "Drive1", "Dir1", "Drive2", "Dir2"}) t.find<QWidget>(name);

  for (const char* name : {"Option6(0)", "List3", "Command6", "Command17(0)", "Drive1", "Dir1"})
    EXPECT_TRUE(t.enabled(name)) << name;
  // The item editing controls wait for a kind and an action, and the second drive and folder pair
  // starts disabled.
  for (const char* name : {"ComTuika", "Comshusei", "ComTorikeshi", "ComTouroku", "Option7(0)", "Option7(2)",
                           "Option8(0)", "Option8(1)", "Combo1", "Drive2", "Dir2", "Command18(0)"})
    EXPECT_FALSE(t.enabled(name)) << name;
  // Command19 is present but starts hidden.
  EXPECT_TRUE(t.find<QWidget>("Command19")->isHidden());
}

// Nothing of the tab may lie outside the main window's client area or under
// the tab strip, no two panels and no two controls of a panel may overlap.
TEST(MaintenanceTab, ControlsStayInsideThePageWithoutOverlapping) {
  TabHarness t;
  // The top 420 twips are left to the tab strip, so the page is 11550 twips wide and 7935 - 420 =
  // 7515 twips high.
  const QRect page = TwipsRect(0, 420, 11550, 7935 - 420);
  // Direct children of the tab count as panels; deeper widgets are checked only against their own
  // panel.
  const QList<QWidget*> panels = t.tab->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* panel : panels) {
    EXPECT_TRUE(page.contains(panel->geometry())) << panel->metaObject()->className();
    for (QWidget* other : panels) {
      if (other != panel) {
        EXPECT_FALSE(panel->geometry().intersects(other->geometry()))
            << panel->metaObject()->className() << " / " << other->metaObject()->className();
      }
    }
    // Controls are compared in their panel's own coordinates, so panel->rect() with its origin at
    // 0,0 must hold them.
    const QList<QWidget*> controls = panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* c : controls) {
      EXPECT_TRUE(panel->rect().contains(c->geometry())) << c->objectName().toStdString();
      for (QWidget* other : controls) {
        // A hidden control is still checked for lying inside its panel but may overlap others.
        if (c != other && !c->isHidden() && !other->isHidden()) {
          EXPECT_FALSE(c->geometry().intersects(other->geometry()))
              << c->objectName().toStdString() << " / " << other->objectName().toStdString();
        }
      }
    }
  }
}

}  // namespace
}  // namespace tarvelo::testing
