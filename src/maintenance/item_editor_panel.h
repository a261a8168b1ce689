#pragma once
// The item editor of the maintenance tab (heading "項目の登録と修正"): choose
// a kind, pick an item or add one, compose its attribute text (tax mode,
// settlement, closing day) and register it into the kind's thirteen month
// files.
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

class ItemEditorPanel : public QFrame {
  Q_OBJECT
 public:
  ItemEditorPanel(Settings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

 private:
  void buildControls();
  void placeControls();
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

  QLabel* label94_ = nullptr;
  std::array<QRadioButton*, 3> option6_{};
  QButtonGroup* kindGroup_ = nullptr;
  QLabel* label97_ = nullptr;
  QLabel* label98_ = nullptr;
  QLabel* nameCaption_ = nullptr;
  QLabel* attrCaption_ = nullptr;
  QListWidget* list3_ = nullptr;
  QListWidget* list4_ = nullptr;
  QLineEdit* text10_ = nullptr;
  QLineEdit* text11_ = nullptr;
  std::array<QRadioButton*, 3> option7_{};
  QButtonGroup* taxGroup_ = nullptr;
  std::array<QRadioButton*, 2> option8_{};
  QButtonGroup* settleGroup_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QLabel* closingCaption_ = nullptr;
  QPushButton* comTuika_ = nullptr;
  QPushButton* comShusei_ = nullptr;
  QPushButton* comTorikeshi_ = nullptr;
  QPushButton* comTouroku_ = nullptr;
};

}  // namespace tarvelo
