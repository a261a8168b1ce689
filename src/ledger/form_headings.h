#pragma once
// The headings of the tax office's income statement form, as data: each
// heading in the form's own order with the kind of item it gathers and the
// account an accounting program books it to, the heading an item of each kind
// has until the user chooses another, and the free rows where the form takes
// expense headings the user names. Another form (the blue return's) is
// another table of the same shape.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

struct FormHeading {
  std::string_view kind;     // the items it gathers: "URI", "SHI" or "KEI"
  std::string_view name;     // the form's words: "水道光熱費"
  std::string_view account;  // the account of the journal for the accountant: "売上高"
  bool isDefault = false;    // the heading of an item of its kind that has none of its own
};

// The words of the form's lines that are not headings: the figures typed
// for the form, the inventory and the sums.
namespace form_line {
inline constexpr std::string_view kHouseholdUse = "家事消費";
inline constexpr std::string_view kIncomeTotal = "計";
inline constexpr std::string_view kOpeningStock = "期首商品棚卸高";
inline constexpr std::string_view kStockSubtotal = "小計";
inline constexpr std::string_view kClosingStock = "期末商品棚卸高";
inline constexpr std::string_view kCostOfSales = "差引原価";
inline constexpr std::string_view kGrossProfit = "差引金額";
inline constexpr std::string_view kExpenseTotal = "経費計";
inline constexpr std::string_view kIncomeBeforeDeduction = "専従者控除前の所得金額";
inline constexpr std::string_view kFamilyEmployeeDeduction = "専従者控除";
inline constexpr std::string_view kIncome = "所得金額";
}  // namespace form_line

struct HeadingForm {
  std::string_view title;                 // "収支内訳書（一般用）"
  std::span<const FormHeading> headings;  // in the form's order
  // The form's other lines, whose words no heading of the user's may take.
  std::span<const std::string_view> otherLines;
  // The expense headings the user names stand in the form's free rows, which
  // come right before this heading; there are `userRows` of them.
  std::string_view userRowsBefore;
  int userRows = 0;
};

// The longest heading of the user's own, in characters.
inline constexpr std::size_t kUserHeadingMaxChars = 10;

// 収支内訳書（一般用）, the white return's statement.
const HeadingForm& GeneralIncomeForm();

// The form's heading of that name, or nullopt for a name that is not one.
std::optional<FormHeading> FindFormHeading(const HeadingForm& form, std::string_view name);
// Whether `words` already name a heading or another line of the form.
bool IsOnTheForm(const HeadingForm& form, std::string_view words);
// The form's headings for items of `kind` ("URI", "SHI", "KEI"), in the
// form's order: the choices of an item of that kind, besides the user's own.
std::vector<std::string_view> HeadingsOf(const HeadingForm& form, std::string_view kind);
// The heading an item of `kind` ("URI", "SHI", "KEI") has until the user
// chooses another.
std::string_view DefaultHeading(const HeadingForm& form, std::string_view kind);
// Whether the user may give an item of `kind` a heading of their own (the
// form's free rows are expense rows).
bool TakesUserHeadings(const HeadingForm& form, std::string_view kind);
// The account an item under `heading` is booked to: the form's account for
// its headings, the heading itself for one the user named.
std::string_view HeadingAccount(const HeadingForm& form, std::string_view heading);

}  // namespace tarvelo
