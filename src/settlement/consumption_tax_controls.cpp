#include "settlement/consumption_tax_controls.h"

#include <QCheckBox>
#include <QListWidget>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <iterator>

#include "ledger/tax_rules.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/utf8.h"
#include "settlement/consumption_tax_sheet.h"
#include "settlement/item_picker.h"

namespace tarvelo {

namespace {

// The settings take the right-hand column.
constexpr double kSettingsLeft = 7080;
constexpr double kSettingsWidth = 4680;
constexpr double kEditorTop = 3060;
constexpr double kEditorHeight = 680;

// The figures in a face whose half-width characters are exactly half as wide
// as the others, so that the columns of the tables stay in line.
Look FiguresLook() { return Look().withFont(JapaneseFont(kGothic, 9)); }

QLabel* Caption(QWidget* parent, const char* name, const char* text, double x, double y, double width) {
  return MakeLabel(parent, name, Utf8(text), x, y, width, 300, Look().withAlign(Qt::AlignLeft | Qt::AlignVCenter));
}

// The editor of a sales item: its class.
QWidget* SalesEditor(ConsumptionTaxControls& ui) {
  auto* editor = new QWidget;
  editor->setObjectName(QStringLiteral("ShohizeiSalesEditor"));
  Caption(editor, "ItemKubunCaption", "この売上項目の区分", 0, 0, kSettingsWidth);
  ui.itemClass = MakeControl<QComboBox>(editor, QStringLiteral("ItemKubun"), 0, 330, 2700, 330);
  ui.itemClass->addItem(Utf8("事業全体と同じ"));
  for (const BusinessClass& c : BusinessClasses()) ui.itemClass->addItem(Utf8(BusinessClassText(c.number)));
  return editor;
}

// The editor of a purchases or expenses item: whether its seller has a
// registration number.
QWidget* PurchasesEditor(ConsumptionTaxControls& ui) {
  auto* editor = new QWidget;
  editor->setObjectName(QStringLiteral("ShohizeiPurchasesEditor"));
  // As wide as its caption: a click beside the caption does not tick it.
  ui.unregistered = MakeControl<QCheckBox>(editor, QStringLiteral("TekikakuGai"), 0, 0, 1500, 330);
  ui.unregistered->setText(Utf8("登録番号なし"));
  MakeLabel(editor, QStringLiteral("TekikakuGaiNote"), Utf8("一般課税では、この仕入の控除が一部になります"), 0,
            360, kSettingsWidth, 300, Look().withAlign(Qt::AlignLeft | Qt::AlignVCenter));
  return editor;
}

}  // namespace

ConsumptionTaxControls BuildConsumptionTaxControls(QWidget* window) {
  ConsumptionTaxControls ui;
  ui.heading = MakeLabel(window, QStringLiteral("ShohizeiTitle"), {}, 240, 120, 6600, 360,
                         Look().withFont(HeadingFont()));
  ui.print = MakeCommandButton(window, QStringLiteral("ShohizeiPrint"), Utf8("印刷"), 10320, 90, 1440, 420);

  Caption(window, "ShohizeiRatesCaption", kRatesHeading, 240, 600, 6600);
  ui.rates = MakeTextView(window, QStringLiteral("ShohizeiRates"), 240, 900, 6600, 3260, FiguresLook());

  Caption(window, "JigyoKubunCaption", "事業区分（簡易課税のみなし仕入率）", kSettingsLeft, 600, kSettingsWidth);
  ui.businessClass =
      MakeControl<QComboBox>(window, QStringLiteral("JigyoKubun"), kSettingsLeft, 900, 2700, 330);
  for (const BusinessClass& c : BusinessClasses()) ui.businessClass->addItem(Utf8(BusinessClassText(c.number)));
  ui.businessClass->setPlaceholderText(Utf8("選んでください"));
  ui.businessClass->setCurrentIndex(-1);

  Caption(window, "ShohizeiItemsCaption", "項目ごとの設定", kSettingsLeft, 1350, kSettingsWidth);
  ui.items = new ItemPicker(window, QStringLiteral("ShohizeiItems"), {kSettingsLeft, 1650, kSettingsWidth, 1350},
                            {kSettingsLeft, kEditorTop, kSettingsWidth, kEditorHeight},
                            Utf8("項目を選ぶと、売上は区分を、仕入・経費は登録番号の有無を設定できます。"));
  QWidget* purchases = PurchasesEditor(ui);
  ui.items->setEditor(kSalesKind, SalesEditor(ui));
  ui.items->setEditor(kPurchasesKind, purchases);
  ui.items->setEditor(kExpensesKind, purchases);
  ui.save = MakeCommandButton(window, QStringLiteral("ShohizeiSave"), Utf8("登録"), kSettingsLeft + 3240, 3800, 1440,
                              360);

  Caption(window, "ShohizeiMethodsCaption", kMethodsHeading, 240, 4320, 6600);
  ui.methods = MakeTextView(window, QStringLiteral("ShohizeiMethods"), 240, 4620, 11520, 4200, FiguresLook());

  // The settings in the order they are made, then the figures.
  QWidget* const order[] = {ui.businessClass, ui.items->list(), ui.itemClass, ui.unregistered,
                            ui.save,          ui.print,         ui.rates,     ui.methods};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  return ui;
}

}  // namespace tarvelo
