/*
 * Keeps the form heading of each item and the two typed figures, converts them to and from the
 * records of "kamoku.dat", and checks headings and amounts the user types. The map holds only
 * headings that differ from the kind's default: SetHeading erases an entry set to the default, and
 * HeadingOf supplies the default back. FormHeadingsFromBytes checks every record against
 * GeneralIncomeForm and rejects the whole file on the first fault. EncodeFormHeadings writes the
 * kinds in a fixed order, followed by both figures.
 */
#include "ledger/heading_settings.h"

#include <algorithm>
#include <array>

#include "core/cp932.h"
#include "core/error.h"
#include "core/file_io.h"
#include "core/half_width.h"
#include "core/leading_number.h"
#include "core/record_lines.h"
#include "core/record_writer.h"
#include "core/tax_messages.h"
#include "ledger/year_settings_file.h"

namespace tarvelo {

namespace {

// This order decides which kind codes the file accepts and the order in which the encoder writes
// them.
constexpr std::array<const char*, 3> kKindOrder = {"URI", "SHI", "KEI"};

[[noreturn]] void Damaged() { ThrowSettingsDamaged(YearSettingsFile::FormHeadings); }

// The caller passes a code already uppercased by UpperKindCode, so "kei" in the file is accepted
// as "KEI".
bool IsKindCode(const std::string& upper) {
  return std::find(kKindOrder.begin(), kKindOrder.end(), upper) != kKindOrder.end();
}

// Counts every byte that is not a UTF-8 continuation byte. "水道" is 6 bytes and 2 characters.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// The characters of a UTF-8 text one by one.
std::vector<std::string_view> Characters(std::string_view utf8) {
  std::vector<std::string_view> out;
  std::size_t begin = 0;
  // A character ends just before the next byte that is not a continuation byte, or at the end of
  // the text. "費A" splits into "費" and "A".
  for (std::size_t i = 1; i <= utf8.size(); ++i) {
    if (i == utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      out.push_back(utf8.substr(begin, i - begin));
      begin = i;
    }
  }
  return out;
}

// Whether `heading` may stand for an item of `kind`: one of the form's
// headings of that kind, or for a kind with free rows a name of the user's
// of at most ten characters.
bool FitsKind(const HeadingForm& form, const std::string& kind, const std::string& heading) {
  // A name that is on the form must match the item's kind. It never falls through to the
  // user-heading rule, so "売上（収入）金額" is refused for "KEI".
  if (const std::optional<FormHeading> found = FindFormHeading(form, heading)) return found->kind == kind;
  return TakesUserHeadings(form, kind) && !heading.empty() && CharacterCount(heading) <= kUserHeadingMaxChars;
}

// A figure of the file: whole yen from 0 up, as the writer writes it.
std::optional<Currency> StoredAmount(const std::string& text) {
  // Refuses any text containing a minus sign, so a negative figure never reads back.
  if (!IsPlainNumber(text, 0) || text.find('-') != std::string::npos) return std::nullopt;
  return ReadLeadingNumber(text);
}

// `text` without the blanks, tabs and ideographic blanks around it.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks[] = {" ", "\t", "\u3000"};
  for (bool cut = true; cut;) {
    cut = false;
    for (const std::string_view blank : kBlanks) {
      if (text.starts_with(blank)) {
        text.remove_prefix(blank.size());
        cut = true;
      }
      if (text.ends_with(blank)) {
        text.remove_suffix(blank.size());
        cut = true;
      }
    }
  }
  return text;
}

}  // namespace

std::string HeadingOf(const FormHeadingSettings& settings, const ItemKey& item) {
  const auto found = settings.headings.find(item);
  // An item with no entry takes its kind's default: "売上（収入）金額", "仕入金額" or "雑費".
  if (found != settings.headings.end()) return found->second;
  return std::string(DefaultHeading(GeneralIncomeForm(), item.kind));
}

void SetHeading(FormHeadingSettings& settings, const ItemKey& item, const std::string& heading) {
  // Storing the default is the same as storing nothing, so the map and the file hold only headings
  // the user changed.
  if (heading == DefaultHeading(GeneralIncomeForm(), item.kind)) {
    settings.headings.erase(item);
  } else {
    settings.headings[item] = heading;
  }
}

std::vector<std::string> UserHeadingsInUse(const FormHeadingSettings& settings,
                                           const std::vector<std::string>& expenseNames) {
  std::vector<std::string> used;
  for (const std::string& name : expenseNames) {
    const std::string heading = HeadingOf(settings, {"KEI", name});
    // A heading that is not on the form is one the user named. Each one is listed once, at its
    // first item.
    if (!FindFormHeading(GeneralIncomeForm(), heading) && std::find(used.begin(), used.end(), heading) == used.end())
      used.push_back(heading);
  }
  return used;
}

std::string EncodeFormHeadings(const FormHeadingSettings& settings) {
  RecordWriter out;
  // Loops over kinds first, so records are grouped URI, SHI, KEI whatever the map order; within a
  // kind they follow ItemKey order.
  for (const char* kind : kKindOrder) {
    for (const auto& [item, heading] : settings.headings) {
      if (item.kind != kind) continue;
      out.text(item.kind);
      out.text(item.name);
      out.text(heading);
      out.endRecord();
    }
  }
  // Both figures are always written, even when they are 0.
  const std::pair<const char*, Currency> figures[] = {{kHouseholdUseRecord, settings.householdUse},
                                                      {kFamilyEmployeeRecord, settings.familyEmployeeDeduction}};
  for (const auto& [record, amount] : figures) {
    out.text(record);
    out.text(EncodeNumber(amount));
    out.endRecord();
  }
  return out.take();
}

FormHeadingSettings FormHeadingsFromBytes(std::string_view bytes) {
  const std::vector<RecordLine> records = SettingsRecords(bytes, kFormHeadingsFileName, YearSettingsFile::FormHeadings);
  const HeadingForm& form = GeneralIncomeForm();
  FormHeadingSettings settings;
  std::set<std::string> userHeadings;
  bool householdRead = false, deductionRead = false;
  for (const RecordLine& record : records) {
    const std::vector<std::string>& f = record.fields;
    // A record with two fields can only be one of the two figures. Each figure may appear once,
    // and its amount must read as a stored amount.
    if (f.size() == 2) {
      const bool household = f[0] == kHouseholdUseRecord;
      bool& read = household ? householdRead : deductionRead;
      const std::optional<Currency> amount = StoredAmount(f[1]);
      if ((!household && f[0] != kFamilyEmployeeRecord) || read || !amount) Damaged();
      read = true;
      (household ? settings.householdUse : settings.familyEmployeeDeduction) = *amount;
      continue;
    }
    if (f.size() != 3) Damaged();
    ItemKey item{UpperKindCode(f[0]), f[1]};
    // The kind is checked after uppercasing, and the heading is checked against the item's kind.
    if (!IsKindCode(item.kind) || item.name.empty() || !FitsKind(form, item.kind, f[2])) Damaged();
    // A set counts user headings by distinct name, so several items under one user heading use one
    // free row.
    if (!FindFormHeading(form, f[2])) userHeadings.insert(f[2]);
    // A second record for the same item fails the emplace, and the file is damaged.
    if (!settings.headings.emplace(std::move(item), f[2]).second) Damaged();
  }
  // More distinct user headings than the form's three free rows cannot all be printed.
  if (userHeadings.size() > static_cast<std::size_t>(form.userRows)) Damaged();
  return settings;
}

FormHeadingSettings ReadFormHeadings(const std::string& dataDir) {
  return ReadYearSettings<FormHeadingSettings>(dataDir, kFormHeadingsFileName, YearSettingsFile::FormHeadings,
                                               FormHeadingsFromBytes);
}

void WriteFormHeadings(const std::string& dataDir, const FormHeadingSettings& settings) {
  WriteWholeFile(FindFileIgnoringCase(dataDir, kFormHeadingsFileName), EncodeFormHeadings(settings));
}

bool RenameItemHeading(FormHeadingSettings& settings, const ItemKey& from, const ItemKey& to) {
  const auto found = settings.headings.find(from);
  // An item with no entry stays on its kind's default under either name, so there is nothing to
  // move.
  if (found == settings.headings.end()) return false;
  // The heading is moved out before the erase, because the erase ends the iterator's element.
  std::string heading = std::move(found->second);
  settings.headings.erase(found);
  // Any heading `to` already had is overwritten.
  settings.headings[to] = std::move(heading);
  return true;
}

FormHeadingSettings FormHeadingsForNextYear(const FormHeadingSettings& settings, const std::set<ItemKey>& carried) {
  // Only headings are copied. The two figures keep their default-constructed values, and `problem`
  // stays empty.
  FormHeadingSettings next;
  for (const auto& [item, heading] : settings.headings)
    if (carried.contains(item)) next.headings.emplace(item, heading);
  return next;
}

TypedHeading ReadTypedUserHeading(std::string_view typed, const std::vector<std::string>& userHeadings) {
  const HeadingForm& form = GeneralIncomeForm();
  const std::string heading(Trimmed(typed));
  const auto refused = [&](UserHeadingFault fault, const std::string& character = {}) {
    // The message receives the trimmed heading, the number of free rows and, for an unstorable
    // text, the first character refused.
    return TypedHeading{{}, UserHeadingRefused(fault, heading, form.userRows, character)};
  };
  if (heading.empty()) return refused(UserHeadingFault::Empty);
  // Length is checked before characters, so an over-long text reports TooLong and not a character.
  if (CharacterCount(heading) > kUserHeadingMaxChars) return refused(UserHeadingFault::TooLong);
  for (const std::string_view c : Characters(heading)) {
    // A double quote, CR and LF are refused along with any character CP932 cannot encode.
    if (c == "\"" || c == "\r" || c == "\n" || !IsCp932Encodable(c))
      return refused(UserHeadingFault::Unstorable, std::string(c));
  }
  // Both the form's own words and the user headings already chosen count as taken.
  if (IsOnTheForm(form, heading) || std::find(userHeadings.begin(), userHeadings.end(), heading) != userHeadings.end())
    return refused(UserHeadingFault::AlreadyOnTheForm);
  // With three headings already chosen, a fourth is refused even when it is valid.
  if (userHeadings.size() >= static_cast<std::size_t>(form.userRows)) return refused(UserHeadingFault::NoFreeRow);
  return {heading, {}};
}

std::optional<Currency> ReadTypedFormAmount(std::string_view typed) {
  std::string digits;
  // Full-width figures become ASCII first, then every comma is dropped wherever it stands, so
  // "１２，３００" becomes "12300".
  for (const char c : HalfWidthFigures(typed))
    if (c != ',') digits += c;
  // Nothing left but blanks and tabs reads as 0.
  if (digits.find_first_not_of(" \t") == std::string::npos) return Currency();
  return StoredAmount(digits);
}

}  // namespace tarvelo
