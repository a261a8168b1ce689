#pragma once
// The item editor of the maintenance tab (heading "項目の登録と修正"): choose
// a kind, pick an item or add one, compose its attribute text (tax mode,
// settlement, closing day), choose its tax rate (standard or reduced) and
// register it into the kind's thirteen month files, its rate into
// "zeiritsu.dat" in the same change. Reduced items stand out in the lists
// by their background.
#include <QFrame>
#include <array>
#include <string>
#include <vector>

#include "ledger/settings.h"
#include "maintenance/item_registration.h"
#include "platform/dialogs.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace tarvelo {

struct ItemEditorControls {
  std::array<QRadioButton*, 3> kind{};  // Option6(0..2) "売上", "仕入", "経費"
  QButtonGroup* kindGroup = nullptr;    // ids 0 .. 2
  QLabel* countCaption = nullptr;       // Label97, e.g. "売上項目登録数"
  QLabel* count = nullptr;              // Label98
  QListWidget* names = nullptr;         // List3
  QListWidget* attrs = nullptr;         // List4: the attribute beside each name, following List3
  QLineEdit* name = nullptr;            // Text10
  QLineEdit* attr = nullptr;            // Text11
  std::array<QRadioButton*, 3> taxMode{};     // Option7(0..2) "外税", "内税", "無税"
  QButtonGroup* taxGroup = nullptr;           // ids 0 .. 2
  std::array<QRadioButton*, 2> settlement{};  // Option8(0..1) "掛", "現金"
  QButtonGroup* settleGroup = nullptr;        // ids 0 .. 1
  QComboBox* closingDay = nullptr;            // Combo1, no day chosen
  std::array<QRadioButton*, 2> rateClass{};   // RateClass(0..1) "標準", "軽減"
  QButtonGroup* rateGroup = nullptr;          // ids 0 .. 1
  QPushButton* add = nullptr;                 // ComTuika "追加"
  QPushButton* change = nullptr;              // Comshusei "修正"
  QPushButton* cancel = nullptr;              // ComTorikeshi "取消"
  QPushButton* enter = nullptr;               // ComTouroku "項目登録"
};

// Creates the controls as children of `panel`, with the four commands, the
// closing day and the choices of the attribute disabled.
ItemEditorControls BuildItemEditorControls(QWidget* panel);

class ItemEditorPanel : public QFrame {
  Q_OBJECT
 public:
  ItemEditorPanel(Settings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

 private:
  void connectControls();

  void chooseKind(int index);
  bool offerRepair();
  int selectedRow() const;
  void chooseSelectedItem();
  void chooseItemRow(int row);
  void chooseItemClicked(QListWidgetItem* item);
  void beginAdding();
  void beginChanging();
  void chooseTaxMode(int index);
  void chooseSettlement(int index);
  void chooseClosingDay(int index);
  void registerItem();
  void cancel();

  void showItems(const std::vector<ItemLine>& items);
  void enableComposing(bool enabled);
  void composeAttribute();
  // The rate buttons show the class of `item`, or none.
  void showRateClass(const ItemLine* item);
  // The rate buttons take a choice while an item is composed whose tax mode
  // has a rate (tax-exclusive or tax-inclusive).
  void enableRateClass();
  void chooseRateClass();
  bool composing() const;

  Settings& settings_;
  Dialogs& dialogs_;

  // The editor's own record of the chosen kind and its items, independent of
  // the shared month table that other tabs load.
  KindBuffers buffers_;
  std::string kind_;
  std::vector<ItemLine> shown_;

  std::string taxModeChar_;     // TaxModeChar
  std::string settleChar_;      // SettleChar
  std::string closingDayText_;  // ClosingDayText
  int editMode_ = 0;            // EditMode: 1 while changing an item

  ItemEditorControls ui_;
};

}  // namespace tarvelo
