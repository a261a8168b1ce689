#pragma once
// The heading of the income statement form under which each item is added
// up, and the two figures the user types for the form, kept in "kamoku.dat"
// of the year folder (CP932, CR LF):
//   "URI","果樹園ｶﾌｪ","その他の収入"     one record per item with a heading of its own
//   "KEI","電気代","水道光熱費"
//   "KEI","組合費","諸会費"              a heading the user named (expenses only)
//   "家事消費","123000"                  whole yen, not negative
//   "専従者控除","0"
// An item without a record has its kind's default heading; a folder without
// the file has every item under the default and both figures 0.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency.h"
#include "ledger/form_headings.h"
#include "ledger/kind.h"

namespace tarvelo {

inline constexpr const char* kFormHeadingsFileName = "kamoku.dat";
inline constexpr const char* kHouseholdUseRecord = "家事消費";
inline constexpr const char* kFamilyEmployeeRecord = "専従者控除";

struct FormHeadingSettings {
  // The heading of each item that has one of its own; a form heading of the
  // item's kind or, for an expense, a heading the user named.
  std::map<ItemKey, std::string> headings;
  Currency householdUse;             // 家事消費: goods taken for the household, at sales value
  Currency familyEmployeeDeduction;  // 専従者控除
  // Why "kamoku.dat" could not be used when the window opened (a message for
  // the user); the defaults stand until it is saved again.
  std::string problem;

  // The same headings and figures (a problem aside).
  bool sameAs(const FormHeadingSettings& other) const {
    return headings == other.headings && householdUse == other.householdUse &&
           familyEmployeeDeduction == other.familyEmployeeDeduction;
  }
};

// The heading of `item`: its own, or its kind's default.
std::string HeadingOf(const FormHeadingSettings& settings, const ItemKey& item);
// Gives `item` the heading `heading`; the default heading of its kind leaves
// it without a record.
void SetHeading(FormHeadingSettings& settings, const ItemKey& item, const std::string& heading);
// The headings the user named that items of `expenseNames` (the expense
// items in file order) stand under, in the order of the first item of each.
std::vector<std::string> UserHeadingsInUse(const FormHeadingSettings& settings,
                                           const std::vector<std::string>& expenseNames);

// The bytes of "kamoku.dat": the items' records, sales, purchases and then
// expenses, then the two figures. Throws EncodingError for a text the file
// cannot hold.
std::string EncodeFormHeadings(const FormHeadingSettings& settings);
// The settings held in the bytes of "kamoku.dat". Throws FileError (the
// message for a damaged file) for bytes that are not CP932, a record of
// another shape, a heading that is not one of the item's kind, a heading of
// the user's own for sales or purchases or of more than 10 characters, more
// headings of the user's own than the form has free rows, an item or a
// figure given twice, and figures that are not whole numbers of yen from 0 up.
FormHeadingSettings FormHeadingsFromBytes(std::string_view bytes);
// The settings of the year folder `dataDir`: the defaults when it has no
// "kamoku.dat", the defaults with `problem` set when the file cannot be read
// or is damaged.
FormHeadingSettings ReadFormHeadings(const std::string& dataDir);
// Writes "kamoku.dat" into `dataDir` through the one safe write.
void WriteFormHeadings(const std::string& dataDir, const FormHeadingSettings& settings);

// `from` renamed to `to` keeps its heading. False when it has none of its own.
bool RenameItemHeading(FormHeadingSettings& settings, const ItemKey& from, const ItemKey& to);
// The settings the next year starts from: the headings of the items of
// `carried`; the two typed figures belong to their year and start at 0.
FormHeadingSettings FormHeadingsForNextYear(const FormHeadingSettings& settings, const std::set<ItemKey>& carried);

// A heading the user types to add to the expense headings: blanks around it
// are dropped. `heading` is what is added, or `problem` the message why
// nothing is (empty, more than 10 characters, a character the file cannot
// hold, a heading the form already has, no free row left beside the
// `userHeadings` already chosen).
struct TypedHeading {
  std::string heading;
  std::string problem;
};
TypedHeading ReadTypedUserHeading(std::string_view typed, const std::vector<std::string>& userHeadings);

// A figure typed for 家事消費 or 専従者控除: whole yen from 0 up, in half-width
// or full-width figures, thousands separators and blanks around it allowed;
// an empty box is 0. Nullopt for anything else.
std::optional<Currency> ReadTypedFormAmount(std::string_view typed);

}  // namespace tarvelo
