#pragma once
// The controls of the window "消費税の計算" at their places (twips from the
// top left of the window): the figures per rate on the left, the settings on
// the right, the methods side by side across the foot.
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tarvelo {

class ItemPicker;

// The designed client size of the window, in twips.
inline constexpr double kConsumptionTaxWindowWidth = 12000;
inline constexpr double kConsumptionTaxWindowHeight = 9060;

struct ConsumptionTaxControls {
  QLabel* heading = nullptr;          // ShohizeiTitle "2026年分の消費税"
  QPlainTextEdit* rates = nullptr;    // ShohizeiRates
  QPlainTextEdit* methods = nullptr;  // ShohizeiMethods
  QComboBox* businessClass = nullptr;  // JigyoKubun: 第1種 卸売業 .. 第6種 不動産業
  ItemPicker* items = nullptr;         // ShohizeiItems and the editor of the chosen item
  QComboBox* itemClass = nullptr;      // ItemKubun: 事業全体と同じ, then the six classes
  QCheckBox* unregistered = nullptr;   // TekikakuGai "登録番号なし"
  QPushButton* save = nullptr;         // ShohizeiSave "登録"
  QPushButton* print = nullptr;        // ShohizeiPrint "印刷"
};

// Creates the controls as children of `window`.
ConsumptionTaxControls BuildConsumptionTaxControls(QWidget* window);

}  // namespace tarvelo
