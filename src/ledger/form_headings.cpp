/*
 * Describes the white-return income statement form as constant tables and answers questions about
 * it by linear search over those tables. A HeadingForm ties together the headings, the non-heading
 * lines and the free-row rule, and every function takes one. The returned string_views point into
 * static data, except HeadingAccount's fallback.
 */
#include "ledger/form_headings.h"

#include <algorithm>

namespace tarvelo {

namespace {

// The 収支計算 of 収支内訳書（一般用）, top to bottom. Its other expenses have
// three free rows between 福利厚生費 and 雑費.
constexpr FormHeading kGeneralIncomeHeadings[] = {
    {"URI", "売上（収入）金額", "売上高", true},
    {"URI", "その他の収入", "雑収入"},
    {"SHI", "仕入金額", "仕入高", true},
    {"KEI", "給料賃金", "給料賃金"},
    {"KEI", "外注工賃", "外注工賃"},
    {"KEI", "減価償却費", "減価償却費"},
    {"KEI", "貸倒金", "貸倒金"},
    {"KEI", "地代家賃", "地代家賃"},
    {"KEI", "利子割引料", "利子割引料"},
    {"KEI", "租税公課", "租税公課"},
    {"KEI", "荷造運賃", "荷造運賃"},
    {"KEI", "水道光熱費", "水道光熱費"},
    {"KEI", "旅費交通費", "旅費交通費"},
    {"KEI", "通信費", "通信費"},
    {"KEI", "広告宣伝費", "広告宣伝費"},
    {"KEI", "接待交際費", "接待交際費"},
    {"KEI", "損害保険料", "損害保険料"},
    {"KEI", "修繕費", "修繕費"},
    {"KEI", "消耗品費", "消耗品費"},
    {"KEI", "福利厚生費", "福利厚生費"},
    {"KEI", "雑費", "雑費", true},
};

// These words are not headings, but IsOnTheForm still treats them as taken, so a heading the user
// names can never repeat a sum or inventory line of the form.
constexpr std::string_view kGeneralIncomeLines[] = {
    form_line::kHouseholdUse,  form_line::kIncomeTotal,   form_line::kOpeningStock,
    form_line::kStockSubtotal, form_line::kClosingStock,  form_line::kCostOfSales,
    form_line::kGrossProfit,   form_line::kExpenseTotal,  form_line::kIncomeBeforeDeduction,
    form_line::kFamilyEmployeeDeduction, form_line::kIncome,
};

// There are three free rows, placed before "雑費". Because "雑費" is a KEI heading, TakesUserHeadings
// is true for "KEI" only.
constexpr HeadingForm kGeneralIncomeForm{"収支内訳書（一般用）", kGeneralIncomeHeadings, kGeneralIncomeLines, "雑費", 3};

}  // namespace

const HeadingForm& GeneralIncomeForm() { return kGeneralIncomeForm; }

// Takes the first heading whose name matches. The names in the table are distinct, so at most one
// can match.
std::optional<FormHeading> FindFormHeading(const HeadingForm& form, std::string_view name) {
  const auto found =
      std::find_if(form.headings.begin(), form.headings.end(), [&](const FormHeading& h) { return h.name == name; });
  if (found == form.headings.end()) return std::nullopt;
  return *found;
}

bool IsOnTheForm(const HeadingForm& form, std::string_view words) {
  return FindFormHeading(form, words) ||
         std::find(form.otherLines.begin(), form.otherLines.end(), words) != form.otherLines.end();
}

// For example, "URI" gives "売上（収入）金額" then "その他の収入", in table order.
std::vector<std::string_view> HeadingsOf(const HeadingForm& form, std::string_view kind) {
  std::vector<std::string_view> names;
  for (const FormHeading& h : form.headings)
    if (h.kind == kind) names.push_back(h.name);
  return names;
}

// Returns an empty view for a kind that has no heading marked as default, such as an unknown code.
std::string_view DefaultHeading(const HeadingForm& form, std::string_view kind) {
  for (const FormHeading& h : form.headings)
    if (h.kind == kind && h.isDefault) return h.name;
  return {};
}

bool TakesUserHeadings(const HeadingForm& form, std::string_view kind) {
  const std::optional<FormHeading> before = FindFormHeading(form, form.userRowsBefore);
  // Both conditions are needed: free rows must exist, and the heading they precede must be on the
  // form and of this kind.
  return form.userRows > 0 && before && before->kind == kind;
}

std::string_view HeadingAccount(const HeadingForm& form, std::string_view heading) {
  const std::optional<FormHeading> found = FindFormHeading(form, heading);
  // For a name the user gave, the returned view points into `heading`, so the caller's string must
  // outlive the result.
  return found ? found->account : heading;
}

}  // namespace tarvelo
