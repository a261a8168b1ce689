#pragma once
// The texts of the consumption-tax computation, as the window "消費税の計算"
// shows them and its page prints them: the year's figures per rate, the
// methods side by side with their steps and marks, the conditions the
// program cannot know, and the settings the figures were computed with.
#include <string>
#include <vector>

#include "core/printed_page.h"
#include "ledger/consumption_tax_settings.h"
#include "settlement/consumption_tax_return.h"
#include "settlement/consumption_tax_year.h"
#include "settlement/text_page.h"

namespace tarvelo {

// The headings of the sections, in the window and on the page.
inline constexpr const char* kRatesHeading = "税率ごとの金額（1月～12月の税込金額）";
inline constexpr const char* kMethodsHeading = "計算方法ごとの税額";

// Marks of a method's column.
inline constexpr const char* kCheapestMark = "◎ 最も少ない";
inline constexpr const char* kNotThisYearMark = "この年は使えません";
inline constexpr const char* kChooseClassMark = "事業区分を選んでください";

struct ConsumptionTaxSheet {
  TextSection rates;     // the figures per rate (ShohizeiRates)
  TextSection methods;   // the methods side by side (ShohizeiMethods)
  TextSection settings;  // the settings in force (printed)
};

ConsumptionTaxSheet SheetOf(const ConsumptionTaxYear& year, const ReturnFigures& figures,
                            const ConsumptionTaxSettings& settings);

// "消費税の計算書 (2026年分)".
std::string ConsumptionTaxPageTitle(int year);
// The one printed page of the sheet, dated `date`.
PrintedPage ConsumptionTaxPage(const ConsumptionTaxSheet& sheet, int year, const std::string& date);

// A business class as the drop-downs and the page name it: "第2種 小売業".
std::string BusinessClassText(int number);
// A method's name: "一般課税", "簡易課税", "2割特例", "3割特例".
std::string MethodName(ReturnMethod method);

}  // namespace tarvelo
