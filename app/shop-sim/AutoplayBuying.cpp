/*
 * Decides what the shop can afford next and buys it by walking to a fixture and tapping through
 * the shop screen. BuyWhatIsDue makes at most one purchase per call: a licence, else a section,
 * else a cart of stock worked out by StockToOrder. Each purchase follows the same path: OpenAt,
 * taps by widget path, Close, then a check against the DB that it went through, and only then are
 * the stats raised. A false return with an empty error means nothing was due; with a text, that a
 * step failed.
 */
#include "app/shop-sim/AutoplayBuying.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/shop-sim/AutoplayTill.h"
#include "app/shop-sim/ScriptPlayer.h"
#include "app/shop-sim/UiScroll.h"
#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "game/core/DB.h"
#include "game/premises/ShopScreenItem.h"
#include "game/purchasing/DeliveryManager.h"
#include "game/purchasing/ShopCanvas.h"
#include "game/stock/ClothBox.h"
#include "game/stock/ClothSpawner.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/Storage.h"

namespace sim {

namespace {

constexpr float kReach = 1.6f;
constexpr float kOpenSeconds = 0.3f;  // the screen shows a frame or two after the tap
constexpr const char* kWindow = "ShopCanvas/Blocker/Window";

// A product's room on the racks that show it, and its stock there, in boxes and on its way.
struct Shelf {
  // Counted in items: the hanging points of the racks that show the product, and of empty racks
  // set aside for it.
  int room = 0;
  int stock = 0;
};

// The racks the bot fills: those of clothes and shoe stands (mannequins are dressed by hand).
bool Stocked(const game::HangerContainer& rack) {
  // A rack without a storage is turned down here, which is why ShoeRack can use the storage
  // unchecked on racks that passed.
  const game::Storage* stand = rack.storage.get();
  return stand && stand->storageType != game::StorageType::Decor && !rack.mannequin;
}
bool ShoeRack(const game::HangerContainer& rack) {
  return rack.storage->storageType == game::StorageType::ShoeStand;
}
bool Shoes(game::ClotheDataType type) { return game::GroupOf(type) == game::ProductGroup::Shoes; }

int PerBox(game::ClotheDataType type) {
  const content::ProductEntry* product = content::Data().Product(type);
  // A product the data does not have gives 0, and NewProduct and the counts of boxes and
  // deliveries leave such a product out.
  return product ? product->totalInBox : 0;
}
// As the tile shows it: in whole cents.
float BoxPrice(game::ClotheDataType type) {
  const content::ProductEntry* product = content::Data().Product(type);
  // Twelve items at 1.333 make 15.996, which rounds to 16.00. A product not in the data costs 0,
  // which StockToOrder takes as not for sale.
  return product ? std::round(product->unitPrice * static_cast<float>(product->totalInBox) * 100) / 100 : 0;
}

// The first product of the licences owned that no rack shows yet, for a rack of shoes or not.
game::ClotheDataType NewProduct(const std::map<game::ClotheDataType, Shelf>& shelves, bool shoes) {
  // Licences and their products are tried in the order of the data, so the same shop state gives
  // the same choice.
  for (const content::LicenceEntry& licence : content::Data().licences) {
    if (!game::DB::IsLicensePurchased(licence.licenseID)) continue;
    for (game::ClotheDataType type : licence.products)
      if (Shoes(type) == shoes && !shelves.contains(type) && PerBox(type) > 0) return type;
  }
  return game::ClotheDataType::None;
}

bool ShopScreenShown(engine::World& world) {
  auto* shop = world.FindObjectOfType<game::ShopCanvas>();
  return shop && shop->gameObject().activeInHierarchy();
}

}  // namespace

bool AutoplayBuying::BuyWhatIsDue(std::string& error) {
  // The error must come in empty: a text left from an earlier call would be taken for a failure
  // here and end the visit before sections and stock are looked at.
  if (BuyNextLicence(error) || !error.empty()) return error.empty();
  if (BuyNextSection(error) || !error.empty()) return error.empty();
  const std::vector<game::CartData> cart = StockToOrder();
  return !cart.empty() && OrderStock(cart, error);
}

std::vector<game::CartData> AutoplayBuying::StockToOrder() const {
  std::map<game::ClotheDataType, Shelf> shelves;
  std::vector<const game::HangerContainer*> empty;
  for (const game::HangerContainer* rack : world_.FindObjectsOfType<game::HangerContainer>()) {
    if (!Stocked(*rack)) continue;
    if (rack->IsRackEmpty()) {
      // Empty racks wait until all stock is counted, since what they should hold depends on the
      // totals.
      empty.push_back(rack);
      continue;
    }
    Shelf& shelf = shelves[rack->clotheType];
    shelf.room += static_cast<int>(rack->Points.size());
    shelf.stock += rack->GetTotalItemCount();
  }
  // A product that is in boxes but on no rack gets an entry with no room. The loop over empty
  // racks looks for just that, and NewProduct no longer counts it as new.
  for (const game::ClothBox* box : world_.FindObjectsOfType<game::ClothBox>(true))
    if (box->spawner && PerBox(box->productType) > 0) shelves[box->productType].stock += box->spawner->GetItemCount();
  if (const auto* deliveries = world_.FindObjectOfType<game::DeliveryManager>())
    for (const game::CartData& line : deliveries->PendingDeliveries())
      if (PerBox(line.type) > 0) shelves[line.type].stock += line.count * PerBox(line.type);
  // An empty rack is for stock that has no room yet (boxes that came before their rack), else
  // for a product no rack shows.
  for (const game::HangerContainer* rack : empty) {
    const bool shoes = ShoeRack(*rack);
    game::ClotheDataType type = game::ClotheDataType::None;
    for (const auto& [waiting, shelf] : shelves)
      if (Shoes(waiting) == shoes && shelf.stock > shelf.room) {
        type = waiting;
        break;
      }
    if (type == game::ClotheDataType::None) type = NewProduct(shelves, shoes);
    // The room is added at once so that the next empty rack sees it. With 24 items waiting and
    // racks of 10 points, the first three empty racks go to that product (room 10, 20, 30) and the
    // fourth to another.
    if (type != game::ClotheDataType::None) shelves[type].room += static_cast<int>(rack->Points.size());
  }

  // Low is under half its room; the emptiest first.
  struct Want {
    game::ClotheDataType type;
    float fill;
    int boxes;
  };
  std::vector<Want> wants;
  for (const auto& [type, shelf] : shelves) {
    // With room for 20, a stock of 10 is not low and 9 is. Skipping products without room also
    // keeps the fill below from dividing by zero.
    if (shelf.room == 0 || shelf.stock * 2 >= shelf.room) continue;
    const int perBox = PerBox(type);
    // Rounded up to whole boxes: 11 items missing at 6 a box make (11 + 5) / 6 = 2 boxes, one item
    // more than the room. The cap keeps one product from taking the whole budget at once.
    const int boxes = std::min(kMostBoxesPerLine, (shelf.room - shelf.stock + perBox - 1) / perBox);
    wants.push_back({type, static_cast<float>(shelf.stock) / static_cast<float>(shelf.room), boxes});
  }
  // Stable, so products equally empty stay in the order of the map.
  std::stable_sort(wants.begin(), wants.end(), [](const Want& a, const Want& b) { return a.fill < b.fill; });
  std::vector<game::CartData> cart;
  float budget = game::DB::Cash() - kStockReserve;
  for (const Want& want : wants) {
    const float price = BoxPrice(want.type);
    // With 100 cash the budget is 80; at 30 a box it pays for 2 of 3 wanted and leaves 20. A
    // product too dear for what is left is passed over, and a cheaper one after it can still be
    // bought.
    const int boxes = price > 0 ? std::min(want.boxes, static_cast<int>(budget / price)) : 0;
    if (boxes <= 0) continue;
    cart.push_back({want.type, boxes});
    budget -= price * static_cast<float>(boxes);
  }
  return cart;
}

bool AutoplayBuying::OrderStock(const std::vector<game::CartData>& cart, std::string& error) {
  if (!OpenAt<game::LaptopItem>(error)) return false;
  const float cashBefore = game::DB::Cash();
  bool filled = true;
  for (const game::CartData& line : cart) {
    const std::string tile = fmt::format("Store_Products/Viewport/Content/Tile_{}", game::KeyName(line.type));
    // One tap on AddToCartBtn is taken to add the amount on the tile, which starts at one box: 3
    // boxes are two taps on PlusBtn, then one to add. After the first failure the remaining lines
    // are not tapped and the first error stands.
    filled = filled && TapInList(tile + "/PlusBtn", line.count - 1, error) &&
             TapInList(tile + "/AddToCartBtn", 1, error);
  }
  const bool tapped = filled && Tap("Store/Cart/BuyBtn", error);
  // Closed before the result is looked at, so a failed tap does not leave the screen open over the
  // shop.
  Close();
  if (!tapped) return false;
  // A tap that landed does not prove a purchase; a drop in cash does.
  if (game::DB::Cash() >= cashBefore) {
    error = "the cart was not bought";
    return false;
  }
  ++stats_.cartsBought;
  for (const game::CartData& line : cart) stats_.boxesOrdered += line.count;
  stats_.spentOnStock += cashBefore - game::DB::Cash();
  return true;
}

// Licences go in their order: the first not owned is the next.
bool AutoplayBuying::BuyNextLicence(std::string& error) {
  const auto& licences = content::Data().licences;
  const auto next = std::find_if(licences.begin(), licences.end(), [](const content::LicenceEntry& licence) {
    return !game::DB::IsLicensePurchased(licence.licenseID);
  });
  // A licence at 200 waits until the cash is over 350. While this one is out of reach, later
  // licences are not considered, even cheaper ones.
  if (next == licences.end() || game::DB::StoreLevel() < next->requiredStoreLevel ||
      game::DB::Cash() <= static_cast<float>(next->price) + kGrowthReserve)
    return false;
  if (!OpenAt<game::GrowthSignItem>(error)) return false;
  const float cashBefore = game::DB::Cash();
  const bool tapped =
      Tap(fmt::format("{}/Growth/SubTabs/LicencesTab", kWindow), error) &&
      TapInList(fmt::format("Growth_Licences/Viewport/Content/Licence_{}/BuyBtn", next->licenseID), 1, error);
  Close();
  if (!tapped) return false;
  if (!game::DB::IsLicensePurchased(next->licenseID)) {
    error = fmt::format("licence {} was not bought", next->licenseID);
    return false;
  }
  ++stats_.licencesBought;
  stats_.spentOnGrowth += cashBefore - game::DB::Cash();
  return true;
}

bool AutoplayBuying::BuyNextSection(std::string& error) {
  // The level is both the number of sections owned and the index of the next: at level 0 section 0
  // is on offer, and buying it must raise the level to 1, which is checked after the taps.
  const int next = game::DB::SectionLevel();
  const auto& sections = content::Data().shop.sections;
  if (next >= static_cast<int>(sections.size())) return false;
  const content::SectionOffer& section = sections[static_cast<size_t>(next)];
  if (game::DB::StoreLevel() < section.storeLevel ||
      game::DB::Cash() < static_cast<float>(section.price) + kGrowthReserve)
    return false;
  if (!OpenAt<game::GrowthSignItem>(error)) return false;  // the sign opens on the sections
  const float cashBefore = game::DB::Cash();
  const bool tapped = TapInList(fmt::format("Growth_Sections/Viewport/Content/Section_{}/BuyBtn", next), 1, error);
  Close();
  if (!tapped) return false;
  if (game::DB::SectionLevel() != next + 1) {
    error = fmt::format("section {} was not bought", next);
    return false;
  }
  ++stats_.sectionsBought;
  stats_.spentOnGrowth += cashBefore - game::DB::Cash();
  return true;
}

template <class Fixture>
bool AutoplayBuying::OpenAt(std::string& error) {
  // The fixture type must derive from ShopScreenItem. The template is defined in this source file,
  // so it serves the calls made here only.
  game::ShopScreenItem* item = world_.FindObjectOfType<Fixture>();
  if (!item) {
    error = "no fixture in the shop opens the shop screen there";
    return false;
  }
  // Walking and aiming let the game run, so the fixture may be gone afterwards. The handle is
  // checked again after each stretch, and the name is copied now for the error texts.
  engine::Handle<game::ShopScreenItem> target(item);
  const std::string name = item->gameObject().name;
  if (!LeaveTheTill(world_, driver_, frame_, error) || !player_.WalkTo(item->gameObject(), kReach, error) || !target ||
      !player_.Aim(target->gameObject(), error))
    return false;
  driver_.Step(2);  // aimed at, it shows its tap target
  if (!target || !target->touchInputObject || !player_.TapInScene(*target->touchInputObject, error)) {
    // Keeps the reason TapInScene gave, and names the missing tap target only when there is none.
    if (error.empty()) error = name + " showed no tap target";
    return false;
  }
  // At least one frame: with frames of 0.5 seconds, 0.3 / 0.5 would be cut to 0 and the screen
  // checked too early.
  driver_.Step(std::max(1, static_cast<int>(kOpenSeconds / frame_)));
  if (ShopScreenShown(world_)) return true;
  error = "the shop screen did not open at " + name;
  return false;
}

bool AutoplayBuying::Tap(const std::string& path, std::string& error) {
  if (driver_.Tap(path)) return true;
  error = "cannot tap " + path;
  return false;
}

bool AutoplayBuying::TapInList(const std::string& path, int times, std::string& error) {
  engine::GameObject* widget = driver_.Find(path);
  if (!widget) {
    error = "no " + path + " on the shop screen";
    return false;
  }
  // Comes before the taps even when times is 0, as for the PlusBtn of a single box, so a list that
  // cannot be scrolled fails there too.
  if (!ScrollIntoView(driver_, *widget, error)) return false;
  for (int i = 0; i < times; ++i)
    if (!Tap(path, error)) return false;
  return true;
}

void AutoplayBuying::Close() {
  // Does no harm when the screen has already closed: the tap is left out and only the two frames
  // pass.
  if (ShopScreenShown(world_)) driver_.Tap(fmt::format("{}/CloseBtn", kWindow));
  driver_.Step(2);
}

}  // namespace sim
