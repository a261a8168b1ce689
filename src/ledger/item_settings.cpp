#include "ledger/item_settings.h"

#include <optional>
#include <string_view>

#include "core/error.h"
#include "core/file_io.h"
#include "ledger/consumption_tax_settings.h"
#include "ledger/heading_settings.h"
#include "ledger/tax_rates.h"

namespace tarvelo {

namespace {

// A settings file that names items: how a rename and a new year change its
// bytes. Each throws FileError for bytes of a damaged file.
struct ItemSettingsFile {
  const char* fileName;
  // The bytes after `from` became `to`; nullopt when the file does not name
  // `from`. Null for a file whose records change otherwise.
  std::optional<std::string> (*renamed)(std::string_view bytes, const ItemKey& from, const ItemKey& to);
  std::string (*nextYear)(std::string_view bytes, const std::set<ItemKey>& carried);
};

std::string ReducedRatesNextYear(std::string_view bytes, const std::set<ItemKey>& carried) {
  return EncodeReducedRates(ReducedRatesForNextYear(ReducedRatesFromBytes(bytes), carried));
}

std::optional<std::string> ConsumptionTaxRenamed(std::string_view bytes, const ItemKey& from, const ItemKey& to) {
  std::optional<ConsumptionTaxSettings> renamed =
      ConsumptionTaxSettingsRenamed(ConsumptionTaxSettingsFromBytes(bytes), from, to);
  if (!renamed) return std::nullopt;
  return EncodeConsumptionTaxSettings(*renamed);
}

std::string ConsumptionTaxNextYear(std::string_view bytes, const std::set<ItemKey>& carried) {
  return EncodeConsumptionTaxSettings(ConsumptionTaxSettingsForNextYear(ConsumptionTaxSettingsFromBytes(bytes), carried));
}

std::optional<std::string> FormHeadingsRenamed(std::string_view bytes, const ItemKey& from, const ItemKey& to) {
  FormHeadingSettings settings = FormHeadingsFromBytes(bytes);
  if (!RenameItemHeading(settings, from, to)) return std::nullopt;
  return EncodeFormHeadings(settings);
}

std::string FormHeadingsNextYear(std::string_view bytes, const std::set<ItemKey>& carried) {
  return EncodeFormHeadings(FormHeadingsForNextYear(FormHeadingsFromBytes(bytes), carried));
}

constexpr ItemSettingsFile kItemSettingsFiles[] = {
    {kReducedRatesFileName, nullptr, ReducedRatesNextYear},
    {kConsumptionTaxFileName, ConsumptionTaxRenamed, ConsumptionTaxNextYear},
    {kFormHeadingsFileName, FormHeadingsRenamed, FormHeadingsNextYear},
};

}  // namespace

std::vector<FileReplacement> SettingsOfRenamedItem(const std::string& dataDir, const ItemKey& from,
                                                   const std::string& newName) {
  std::vector<FileReplacement> files;
  const ItemKey to{from.kind, newName};
  if (from == to) return files;
  for (const ItemSettingsFile& file : kItemSettingsFiles) {
    if (!file.renamed) continue;
    try {
      const std::filesystem::path path = FindFileIgnoringCase(dataDir, file.fileName);
      const std::optional<std::string> bytes = ReadWholeFile(path);
      if (!bytes) continue;
      if (std::optional<std::string> renamed = file.renamed(*bytes, from, to))
        files.push_back({path.filename().string(), std::move(*renamed)});
    } catch (const Error&) {
      // Unreadable or damaged: left as it is, as the user was told when the
      // year folder was opened.
    }
  }
  return files;
}

std::vector<FileReplacement> SettingsForNextYear(const std::string& dataDir, const std::set<ItemKey>& carried) {
  std::vector<FileReplacement> files;
  for (const ItemSettingsFile& file : kItemSettingsFiles) {
    const std::optional<std::string> bytes = ReadWholeFile(FindFileIgnoringCase(dataDir, file.fileName));
    if (!bytes) continue;
    try {
      files.push_back({file.fileName, file.nextYear(*bytes, carried)});
    } catch (const FileError&) {
      files.push_back({file.fileName, *bytes});
    }
  }
  return files;
}

}  // namespace tarvelo
