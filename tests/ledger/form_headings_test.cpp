// The table of the form's headings holds together: one default per kind, no
// heading twice, the free rows among the expenses; and the accounts an item
// is booked to follow its heading.
#include "ledger/form_headings.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvelo {
namespace {

TEST(GeneralIncomeForm, EachKindHasOneDefaultAndNoWordsStandTwice) {
  const HeadingForm& form = GeneralIncomeForm();
  std::set<std::string_view> words(form.otherLines.begin(), form.otherLines.end());
  EXPECT_EQ(words.size(), form.otherLines.size());
  for (const std::string_view kind : {"URI", "SHI", "KEI"}) {
    int defaults = 0;
    for (const FormHeading& h : form.headings) defaults += h.kind == kind && h.isDefault;
    EXPECT_EQ(defaults, 1) << kind;
  }
  for (const FormHeading& h : form.headings) EXPECT_TRUE(words.insert(h.name).second) << h.name;
}

TEST(GeneralIncomeForm, ThreeFreeRowsAmongTheExpensesBeforeMiscellaneous) {
  const HeadingForm& form = GeneralIncomeForm();
  EXPECT_EQ(form.userRows, 3);
  EXPECT_EQ(form.userRowsBefore, "雑費");
  EXPECT_TRUE(TakesUserHeadings(form, "KEI"));
  EXPECT_FALSE(TakesUserHeadings(form, "URI"));
  EXPECT_FALSE(TakesUserHeadings(form, "SHI"));
  const std::vector<std::string_view> expenses = HeadingsOf(form, "KEI");
  ASSERT_EQ(expenses.size(), 18u);
  EXPECT_EQ(expenses.front(), "給料賃金");
  EXPECT_EQ(expenses[expenses.size() - 2], "福利厚生費");
  EXPECT_EQ(expenses.back(), "雑費");
  EXPECT_EQ(HeadingsOf(form, "URI"), (std::vector<std::string_view>{"売上（収入）金額", "その他の収入"}));
}

TEST(GeneralIncomeForm, DefaultsAndAccounts) {
  const HeadingForm& form = GeneralIncomeForm();
  EXPECT_EQ(DefaultHeading(form, "URI"), "売上（収入）金額");
  EXPECT_EQ(DefaultHeading(form, "SHI"), "仕入金額");
  EXPECT_EQ(DefaultHeading(form, "KEI"), "雑費");
  EXPECT_EQ(HeadingAccount(form, "売上（収入）金額"), "売上高");
  EXPECT_EQ(HeadingAccount(form, "その他の収入"), "雑収入");
  EXPECT_EQ(HeadingAccount(form, "仕入金額"), "仕入高");
  EXPECT_EQ(HeadingAccount(form, "水道光熱費"), "水道光熱費");
  EXPECT_EQ(HeadingAccount(form, "諸会費"), "諸会費");  // the user's own
}

}  // namespace
}  // namespace tarvelo
