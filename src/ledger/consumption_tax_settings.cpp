/*
 * Converts the records of "shohizei.dat" to and from the settings, gives a sales item's class, and
 * derives the settings after a rename or for the next year. Decoding accepts a record only when
 * both its first field and its field count match one of the three shapes. Anything else throws
 * through Damaged, so partly read settings are never returned. Encoding writes the business class,
 * then the sales classes in name order, then the unregistered items in set order. Reading goes
 * through ReadYearSettings with ConsumptionTaxSettingsFromBytes as its parser.
 */
#include "ledger/consumption_tax_settings.h"

#include <vector>

#include "core/error.h"
#include "core/file_io.h"
#include "core/leading_number.h"
#include "core/record_lines.h"
#include "core/record_writer.h"
#include "core/tax_messages.h"
#include "ledger/tax_rules.h"
#include "ledger/year_settings_file.h"

namespace tarvelo {

namespace {

constexpr const char* kBusinessClassRecord = "事業区分";
constexpr const char* kSalesClassRecord = "区分";
constexpr const char* kUnregisteredRecord = "適格外";
constexpr const char* kSalesKindCode = "URI";

// Every rejected record ends here, so each damaged shape gives the one message of this file.
[[noreturn]] void Damaged() { ThrowSettingsDamaged(YearSettingsFile::ConsumptionTax); }

// A class as the file writes it: a whole number of a business class.
int ClassOf(const std::string& text) {
  if (!IsPlainNumber(text, 0)) Damaged();
  const Currency number = ReadLeadingNumber(text);
  // Dividing the raw value by the scale keeps only the whole part: "2" becomes 2.
  const std::int64_t whole = number.raw() / Currency::kScale;
  // The range check runs before the cast to int, and BusinessClassOf must also accept the number.
  if (whole < 1 || whole > 99 || !BusinessClassOf(static_cast<int>(whole))) Damaged();
  return static_cast<int>(whole);
}

// Expects a code already passed through UpperKindCode.
bool IsPurchasesOrExpenses(const std::string& upper) { return upper == "SHI" || upper == "KEI"; }

}  // namespace

// The item's own class wins. Otherwise the business class is used, which may still be nullopt.
std::optional<int> ConsumptionTaxSettings::classOfSales(const std::string& name) const {
  const auto own = salesClass.find(name);
  if (own != salesClass.end()) return own->second;
  return businessClass;
}

std::string EncodeConsumptionTaxSettings(const ConsumptionTaxSettings& settings) {
  RecordWriter out;
  // No record is written while no class is chosen, so reading the file back gives nullopt again.
  if (settings.businessClass) {
    out.text(kBusinessClassRecord);
    out.text(std::to_string(*settings.businessClass));
    out.endRecord();
  }
  for (const auto& [name, number] : settings.salesClass) {
    out.text(kSalesClassRecord);
    out.text(kSalesKindCode);
    out.text(name);
    out.text(std::to_string(number));
    out.endRecord();
  }
  for (const ItemKey& item : settings.unregistered) {
    out.text(kUnregisteredRecord);
    out.text(item.kind);
    out.text(item.name);
    out.endRecord();
  }
  return out.take();
}

ConsumptionTaxSettings ConsumptionTaxSettingsFromBytes(std::string_view bytes) {
  const std::vector<RecordLine> records = SettingsRecords(bytes, kConsumptionTaxFileName, YearSettingsFile::ConsumptionTax);
  ConsumptionTaxSettings settings;
  for (const RecordLine& record : records) {
    const std::vector<std::string>& f = record.fields;
    // A known record name with the wrong field count is damaged too.
    if (f[0] == kBusinessClassRecord && f.size() == 2) {
      settings.businessClass = ClassOf(f[1]);
    } else if (f[0] == kSalesClassRecord && f.size() == 4) {
      // The kind is compared after UpperKindCode, so a lower-case "uri" still reads. An empty item
      // name is refused.
      if (UpperKindCode(f[1]) != kSalesKindCode || f[2].empty()) Damaged();
      // A later record for the same name overwrites the earlier one.
      settings.salesClass[f[2]] = ClassOf(f[3]);
    } else if (f[0] == kUnregisteredRecord && f.size() == 3) {
      const std::string kind = UpperKindCode(f[1]);
      if (!IsPurchasesOrExpenses(kind) || f[2].empty()) Damaged();
      settings.unregistered.insert({kind, f[2]});
    } else {
      Damaged();
    }
  }
  return settings;
}

ConsumptionTaxSettings ReadConsumptionTaxSettings(const std::string& dataDir) {
  return ReadYearSettings<ConsumptionTaxSettings>(dataDir, kConsumptionTaxFileName,
                                                  YearSettingsFile::ConsumptionTax, ConsumptionTaxSettingsFromBytes);
}

void WriteConsumptionTaxSettings(const std::string& dataDir, const ConsumptionTaxSettings& settings) {
  // The file name is looked up ignoring case, so an existing file is written under whatever case
  // it already has.
  WriteWholeFile(FindFileIgnoringCase(dataDir, kConsumptionTaxFileName), EncodeConsumptionTaxSettings(settings));
}

std::optional<ConsumptionTaxSettings> ConsumptionTaxSettingsRenamed(const ConsumptionTaxSettings& settings,
                                                                    const ItemKey& from, const ItemKey& to) {
  ConsumptionTaxSettings renamed = settings;
  bool named = false;
  // Only the exact kind "URI" is looked up among the sales classes. Every other kind is looked up
  // among the unregistered items.
  if (from.kind == kSalesKindCode) {
    if (const auto own = renamed.salesClass.find(from.name); own != renamed.salesClass.end()) {
      const int number = own->second;
      renamed.salesClass.erase(own);
      // If `to` already had a class, the class of `from` replaces it.
      renamed.salesClass[to.name] = number;
      named = true;
    }
  } else if (renamed.unregistered.erase(from) > 0) {
    renamed.unregistered.insert(to);
    named = true;
  }
  if (!named) return std::nullopt;
  return renamed;
}

ConsumptionTaxSettings ConsumptionTaxSettingsForNextYear(const ConsumptionTaxSettings& settings,
                                                         const std::set<ItemKey>& carried) {
  ConsumptionTaxSettings next;
  // The business class always carries over. Sales classes are kept only where "URI" with that name
  // is in `carried`, and `problem` starts empty.
  next.businessClass = settings.businessClass;
  for (const auto& [name, number] : settings.salesClass)
    if (carried.contains({kSalesKindCode, name})) next.salesClass[name] = number;
  for (const ItemKey& item : settings.unregistered)
    if (carried.contains(item)) next.unregistered.insert(item);
  return next;
}

}  // namespace tarvelo
