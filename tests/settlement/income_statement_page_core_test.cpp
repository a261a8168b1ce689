// The printed page of the income statement form: the lines with their
// figures in one right-aligned column, the blocks ruled apart, the largest
// customers and suppliers side by side, and nothing printed over anything
// else whatever the names and figures hold.
#include "settlement/income_statement_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <variant>

#include "core/fixed_field.h"
#include "core/number_format.h"
#include "fixtures/page_replay.h"

namespace tarvelo {
namespace {

Currency Yen(std::int64_t units) { return Currency::fromInt(units); }

using fixtures::Printed;
using fixtures::Replay;
using fixtures::Rule;

// Where the ink of a text lies: blanks leave none; a half-width character is
// half the font size wide, a full-width one the whole size, and a line of
// text is the size high (1 point = 20 twips).
struct Box {
  double left, right, top, bottom;
};
Box InkOf(const Printed& p) {
  const double half = p.size * 10;
  const std::size_t first = p.text.find_first_not_of(' ');
  if (first == std::string::npos) return {p.x, p.x, p.y, p.y};
  const std::size_t end = p.text.find_last_not_of(' ') + 1;
  return {p.x + half * PrintedWidth(p.text.substr(0, first)), p.x + half * PrintedWidth(p.text.substr(0, end)), p.y,
          p.y + p.size * 20};
}
bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Figure(Currency amount) { return RightAligned(Format(amount, "#,##0"), 20); }

// A statement as ComputeIncomeStatement makes one, figures set by hand.
IncomeStatement Statement(std::vector<IncomeLine> ownHeadings = {}) {
  IncomeStatement s = ComputeIncomeStatement({}, TaxRates(Currency::fromRaw(11000)), {}, Currency(), Currency());
  std::int64_t n = 0;
  for (IncomeLine& line : s.lines) line.amount = Yen(++n * 1111);
  const auto miscellaneous =
      std::find_if(s.lines.begin(), s.lines.end(), [](const IncomeLine& l) { return l.label == "雑費"; });
  s.lines.insert(miscellaneous, ownHeadings.begin(), ownHeadings.end());
  return s;
}

TEST(IncomeStatementPage, TitleDateHeaderAndFooter) {
  const Replay page(IncomeStatementPage(Statement(), {2026, "2027/02/10"}));
  EXPECT_EQ(page.fonts, std::vector<std::string>{"ＭＳ 明朝"});
  ASSERT_NE(page.at(1000, 100), nullptr);
  EXPECT_EQ(page.at(1000, 100)->text, "2026年分\u3000収支内訳書（一般用）");
  EXPECT_EQ(page.at(1000, 100)->size, 20);
  ASSERT_NE(page.at(9500, 300), nullptr);
  EXPECT_EQ(page.at(9500, 300)->text, "2027/02/10");
  ASSERT_NE(page.at(800, 800), nullptr);
  EXPECT_EQ(page.at(800, 800)->text, "収支計算");
  ASSERT_NE(page.at(4000, 800), nullptr);
  EXPECT_EQ(page.at(4000, 800)->text, std::string(10, ' ') + "金額（円）");
  ASSERT_NE(page.at(7860, 15820), nullptr);
  EXPECT_EQ(page.at(7860, 15820)->text, "Printed by Tarvelo V7.1.0.2");
  EXPECT_EQ(page.rules.front().width, 2);
  EXPECT_EQ(page.rules.back().width, 2);
  EXPECT_EQ(page.rules.back().y1, 15800);

  const Replay withoutYear(IncomeStatementPage(Statement(), {0, "2027/02/10"}));
  EXPECT_EQ(withoutYear.at(1000, 100)->text, "収支内訳書（一般用）");
}

TEST(IncomeStatementPage, EveryLineWithItsFigureOneLineApartWithinABlock) {
  const IncomeStatement s = Statement({{IncomeLineId::Expense, "諸会費", Yen(5000), true}});
  const Replay page(IncomeStatementPage(s, {2026, "2027/02/10"}));
  const std::vector<const Printed*> labels = page.atX(800);
  ASSERT_EQ(labels.size(), s.lines.size() + 1);  // the header first
  for (std::size_t i = 0; i < s.lines.size(); ++i) {
    const Printed* label = labels[i + 1];
    EXPECT_EQ(label->text, s.lines[i].label);
    EXPECT_EQ(label->size, 11);
    const Printed* figure = page.at(4000, label->y);
    ASSERT_NE(figure, nullptr) << s.lines[i].label;
    EXPECT_EQ(figure->text, Figure(s.lines[i].amount)) << s.lines[i].label;
    if (i == 0) continue;
    const double step = label->y - labels[i]->y;
    // A new block after 計, 差引金額 and 経費計 leaves room for its rule.
    const bool newBlock = s.lines[i - 1].id == IncomeLineId::IncomeTotal ||
                          s.lines[i - 1].id == IncomeLineId::GrossProfit ||
                          s.lines[i - 1].id == IncomeLineId::ExpenseTotal;
    EXPECT_EQ(step, newBlock ? 400 : 280) << s.lines[i].label;
    if (newBlock) {
      const bool ruled = std::any_of(page.rules.begin(), page.rules.end(), [&](const Rule& r) {
        return r.y1 == r.y2 && r.y1 > labels[i]->y + 220 && r.y1 < label->y;
      });
      EXPECT_TRUE(ruled) << "before " << s.lines[i].label;
    }
  }
}

TEST(IncomeStatementPage, LargestCustomersAndSuppliersSideBySideNamesCut) {
  IncomeStatement s = Statement();
  s.largestCustomers = {{"株式会社ｱｵﾊﾞ, 本社　第二営業部北関東支所", Yen(900)}, {"山田商店", Yen(800)}};
  s.largestSuppliers = {{"海産物卸", Yen(700)}};
  const Replay page(IncomeStatementPage(s, {2026, "2027/02/10"}));
  const std::vector<const Printed*> left = page.atX(600);
  const std::vector<const Printed*> right = page.atX(5900);
  ASSERT_EQ(left.size(), 3u);
  ASSERT_EQ(right.size(), 2u);
  EXPECT_EQ(left[0]->text, "売上（収入）金額の明細（上位5件）");
  EXPECT_EQ(right[0]->text, "仕入金額の明細（上位5件）");
  EXPECT_EQ(left[0]->y, right[0]->y);
  // 24 positions: the ideographic blank after 本社 would take the 23rd and 24th.
  EXPECT_EQ(left[1]->text, "株式会社ｱｵﾊﾞ, 本社　第二");
  EXPECT_EQ(left[2]->text, "山田商店");
  EXPECT_EQ(right[1]->text, "海産物卸");
  EXPECT_EQ(right[1]->y, left[1]->y);
  ASSERT_NE(page.at(3300, left[1]->y), nullptr);
  EXPECT_EQ(page.at(3300, left[1]->y)->text, Figure(Yen(900)));
  ASSERT_NE(page.at(8600, right[1]->y), nullptr);
  EXPECT_EQ(page.at(8600, right[1]->y)->text, Figure(Yen(700)));
}

TEST(IncomeStatementPage, NothingIsPrintedOverAnythingElse) {
  // The fullest page: three headings of the user's own, figures as wide as
  // amounts get, five customers and suppliers with long names.
  const Currency widest = Currency::fromRaw(std::numeric_limits<std::int64_t>::min() + 10000);
  IncomeStatement s = Statement({{IncomeLineId::Expense, "一二三四五六七八九十", widest, true},
                                 {IncomeLineId::Expense, "ABCDEFGHIJ", widest, true},
                                 {IncomeLineId::Expense, "諸会費", widest, true}});
  for (IncomeLine& line : s.lines) line.amount = widest;
  s.lines[0].label = "四十文字を超える長い科目名がここに書かれているとします二十字を超える長さ";
  const std::string names[] = {"株式会社ｱｵﾊﾞ, 本社　第二営業部北関東支所", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
                               "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉ", "１２３４５６７８９０１２３４５６７８９０",
                               "長い名前の得意先長い名前の得意先"};
  for (const std::string& name : names) {
    s.largestCustomers.push_back({name, widest});
    s.largestSuppliers.push_back({name, widest});
  }
  const Replay page(IncomeStatementPage(s, {2026, "2027/02/10"}));
  ASSERT_EQ(page.printed.size(), 3 + 2 + s.lines.size() * 2 + 2 + 5 * 4);  // title, date, footer; header; captions
  for (std::size_t i = 0; i < page.printed.size(); ++i) {
    const Box a = InkOf(page.printed[i]);
    EXPECT_LE(a.right, 11000) << page.printed[i].text;
    if (page.printed[i].size != 6) {
      EXPECT_LE(a.bottom, 15800) << page.printed[i].text;
    }
    for (std::size_t j = i + 1; j < page.printed.size(); ++j)
      EXPECT_FALSE(Overlap(a, InkOf(page.printed[j]))) << page.printed[i].text << " / " << page.printed[j].text;
    for (const Rule& r : page.rules) {
      const Box rule{std::min(r.x1, r.x2), std::max(r.x1, r.x2), r.y1, r.y2 + 1};
      EXPECT_FALSE(Overlap(a, rule)) << page.printed[i].text << " / rule at " << r.y1;
    }
  }
}

}  // namespace
}  // namespace tarvelo
