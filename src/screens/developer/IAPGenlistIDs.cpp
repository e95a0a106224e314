/*
 * Writes the configured products to a CSV for import into the store's console, on the first frame.
 * The constructor loads the table from price to pricing template, and LinesOf turns each product
 * into a main line and one line for each country. Bad data is refused by an exception, which stops
 * the whole export. The text is complete before the file is touched.
 */
#include "screens/developer/IAPGenlistIDs.h"

#include "engine/Engine.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Storage.h"
#include "platform/Files.h"

namespace {

using Product = IAPGenlistIDs::IAPProduct;

// The columns have to stay in step with the two formats in LinesOf.
constexpr const char* kHeader =
    "Product ID,Published State,Purchase Type,Auto Translate,Locale; Title; Description,Auto Fill Prices,Price,"
    "Pricing Template ID\n";

[[noreturn]] void Refuse(const Product& product, std::string_view problem) {
  throw DataError(fmt::format("product \"{}\" {}", product.id, problem));
}

// The console's format has no quoting.
const std::string& Plain(const Product& product, const std::string& text) {
  // Returns the argument itself, so the text must outlive the use of the result.
  if (text.find_first_of(",;\r\n") == std::string::npos) return text;
  Refuse(product, fmt::format("has a comma, semicolon or line break in \"{}\"", text));
}

std::string InCapitals(std::string text) {
  for (char& letter : text) {
    // Changes ASCII letters only and independently of the locale; other bytes stay as they are.
    if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
  }
  return text;
}

}  // namespace

Product Product::Read(const JsonView& json) {
  using Texts = std::vector<std::string>;
  // Both country lists may be left out, which leaves the product with its main line alone.
  return {json["name"].As<std::string>(),         json["des"].As<std::string>(),  json["id"].As<std::string>(),
          json["defaultPrice"].As<std::string>(), json["countryIds"].Or(Texts()), json["countryPrices"].Or(Texts())};
}

IAPGenlistIDs::IAPGenlistIDs() {
  for (const auto& [price, id] : Resources::ReadJson("Developer/PricingTemplates").Members()) {
    pricingIDs[price] = id.As<std::string>();
  }
}

void IAPGenlistIDs::OnFirstFrame() {
  fileName = Engine::Host().files.DataFolder() + "/iap.csv";
  // Without products, a file from an earlier run is left as it is.
  if (iAPProducts.empty()) return;
  try {
    std::string csv = kHeader;
    // A refused product throws here, before the write, so one bad entry means no new file rather
    // than a shortened one.
    for (const Product& product : iAPProducts) csv += LinesOf(product);
    WriteFileSafely(fileName, csv);
    Log::Info("Wrote {} products to {}", iAPProducts.size(), fileName);
  } catch (const std::runtime_error& error) {
    Log::Error("iap.csv was not written: {}", error.what());
  }
}

std::string IAPGenlistIDs::LinesOf(const Product& product) const {
  std::string lines =
      fmt::format("{},published,managed_by_android,FALSE,en-US;{};{},FALSE, ,{}\n", Plain(product, product.id),
                  Plain(product, product.name), Plain(product, product.des), TemplateOf(product, product.defaultPrice));
  // Prices are matched to countries by position; surplus prices are ignored.
  if (product.countryPrices.size() < product.countryIds.size()) Refuse(product, "has a country without a price");
  for (std::size_t i = 0; i < product.countryIds.size(); ++i) {
    const std::string& country = Plain(product, product.countryIds[i]);
    // Country "vn" of product "coins" named "Coins" becomes "vn.coins" with the title "VN Coins".
    // The id, name and description already went through Plain for the main line.
    lines += fmt::format("{}.{},published,managed_by_android,FALSE,en-US; {} {};{},FALSE, ,{}\n", country, product.id,
                         InCapitals(country), product.name, product.des, TemplateOf(product, product.countryPrices[i]));
  }
  return lines;
}

const std::string& IAPGenlistIDs::TemplateOf(const Product& product, const std::string& price) const {
  // Prices are compared as text, so "0.99" does not find a template listed under "0.990".
  const auto found = pricingIDs.find(price);
  if (found == pricingIDs.end()) Refuse(product, fmt::format("has no pricing template for \"{}\"", price));
  return Plain(product, found->second);
}
