#pragma once
// The settings of the consumption-tax return, kept in "shohizei.dat" of the
// year folder (CP932, CR LF), one record a line:
//   "事業区分","2"                  the business's class for the simplified method (1 .. 6)
//   "区分","URI","やまびこ酒販","1"   a sales item whose class differs from the business's
//   "適格外","SHI","みどり農園"       a purchases ("SHI") or expenses ("KEI") item bought
//                                    from a seller without a registration number
// Without the file no class is chosen and every seller is registered.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "ledger/kind.h"

namespace tarvelo {

inline constexpr const char* kConsumptionTaxFileName = "shohizei.dat";

struct ConsumptionTaxSettings {
  std::optional<int> businessClass;       // 1 .. 6; none until chosen
  std::map<std::string, int> salesClass;  // sales item name -> its own class 1 .. 6
  std::set<ItemKey> unregistered;         // purchases and expenses items ("SHI", "KEI")
  // Why "shohizei.dat" could not be used when it was read (a message for the
  // user); the defaults stand until it is saved again.
  std::string problem;

  // The class a sales item is counted in: its own, else the business's;
  // nullopt while neither is chosen.
  std::optional<int> classOfSales(const std::string& name) const;
  bool isUnregistered(const ItemKey& item) const { return unregistered.contains(item); }
  // The same settings (a problem aside).
  bool sameAs(const ConsumptionTaxSettings& other) const {
    return businessClass == other.businessClass && salesClass == other.salesClass &&
           unregistered == other.unregistered;
  }
};

// The bytes of "shohizei.dat". Throws EncodingError for an item name the file
// cannot hold.
std::string EncodeConsumptionTaxSettings(const ConsumptionTaxSettings& settings);
// The settings held in the bytes of "shohizei.dat". Throws FileError (the
// message for a damaged file) when they are not CP932 records of the shapes
// above, with classes 1 .. 6 and item names that are not empty.
ConsumptionTaxSettings ConsumptionTaxSettingsFromBytes(std::string_view bytes);
// The settings of the year folder `dataDir`: the defaults when it has no
// "shohizei.dat", the defaults with `problem` set when the file cannot be
// read or is damaged.
ConsumptionTaxSettings ReadConsumptionTaxSettings(const std::string& dataDir);
// Writes "shohizei.dat" into `dataDir` through the one safe write.
void WriteConsumptionTaxSettings(const std::string& dataDir, const ConsumptionTaxSettings& settings);

// The settings after item `from` was renamed to `to` (same kind); nullopt
// when they do not name `from`.
std::optional<ConsumptionTaxSettings> ConsumptionTaxSettingsRenamed(const ConsumptionTaxSettings& settings,
                                                                    const ItemKey& from, const ItemKey& to);
// The settings the next year starts from: the business class, and the
// records of the items of `carried`.
ConsumptionTaxSettings ConsumptionTaxSettingsForNextYear(const ConsumptionTaxSettings& settings,
                                                         const std::set<ItemKey>& carried);

}  // namespace tarvelo
