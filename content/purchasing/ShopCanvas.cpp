// The shop screen: under the top bar, a window with the main tabs (store, grow, bank) and the
// close button. The store tab holds the product, furniture and tool lists beside the cart; the
// grow tab the licences, the sections and the services; the bank the balances. Every button is
// at least 70 units tall, a thumb's width at a phone's scale.
#include "game/core/LanguageUpdater.h"
#include "game/purchasing/ShopCanvas.h"

#include <string>

#include "content/Content.h"
#include "content/progression/ProgressionTemplates.h"
#include "content/purchasing/PurchasingTemplates.h"
#include "content/templates/UiBuilder.h"
#include "content/templates/UiStyle.h"
#include "engine/core/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progression/BankUI.h"
#include "game/purchasing/ButtonsToggle.h"
#include "game/purchasing/CartItem.h"
#include "game/purchasing/DesignBtn.h"
#include "game/purchasing/FurnitureUI.h"
#include "game/purchasing/GrowthUI.h"
#include "game/purchasing/ItemUI.h"
#include "game/purchasing/LicenseUI.h"
#include "game/purchasing/PriceText.h"
#include "game/purchasing/ProductPanelUI.h"
#include "game/purchasing/ProductsUI.h"
#include "game/purchasing/ServicesUI.h"
#include "game/purchasing/StorePanelUI.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using ui::Place;

namespace {

const Color kBlockerColor = Color::Hex(0x000000, 0.55f);
const Color kWindowColor = Color::Hex(0x1E2A30, 0.97f);
const Color kTabColor = Color::Hex(0x37474F);
const Color kTabSelectedColor = Color::Hex(0xFFB300);
const Color kTileColor = Color::Hex(0x2B3A42);
const Color kLockedColor = Color::Hex(0x101418, 0.86f);
const Color kStepColor = Color::Hex(0x546E7A);
const Color kBuyColor = Color::Hex(0x2E7D32);
const Color kResetColor = Color::Hex(0xC62828);
const Color kCaptionColor = Color::Hex(0xB0BEC5);
const Color kPriceColor = Color::Hex(0xFFD54F);

// Serves both as the height of the main tab row and as the top inset of the store, grow and bank
// panels, so the panels begin where the tabs end.
constexpr float kHeaderHeight = 110;
// What one watched advert of the bank gives.
constexpr int kCashReward = 100;
// Goes both to the bank card's component and into its button text, so the amount promised and the
// amount configured stay the same.
constexpr int kEnergyReward = 20;
constexpr float kSubTabsHeight = 90;
// Used for the tiles themselves and for the cell size of the lists that hold them; the offsets
// inside the tiles are worked out for this size too.
constexpr engine::Vec2 kTileSize{280, 390};
constexpr float kCartWidth = 560;

engine::RectTransform& Rect(GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

// An empty rectangle filling its parent, inset by the margins (left, bottom, right, top).
GameObject& Area(GameObject& parent, std::string name, float left, float bottom, float right, float top) {
  // The object is created under its parent first, then stretched. The margins keep the order left,
  // bottom, right, top, which differs from the usual clockwise order, so check it at each call.
  GameObject* area = engine::NewUiObject(std::move(name), &parent.transform());
  Rect(*area).Stretch(left, bottom, right, top);
  return *area;
}

// A vertical scroll list filling `parent` below `top`; returns the content its rows go in.
GameObject& ScrollList(GameObject& parent, float top, engine::LayoutGroup::Axis axis) {
  GameObject& viewport = ui::Panel(parent, "Viewport", {}, Color::Clear());
  Rect(viewport).Stretch(0, 0, 0, top);
  // Clips rows that are scrolled out of the viewport; without it they would be drawn over the tabs
  // and whatever else lies around the list.
  viewport.AddComponent<engine::RectMask>();
  auto* scroll = viewport.AddComponent<engine::ScrollRect>();
  GameObject* content = engine::NewUiObject("Content", &viewport.transform());
  engine::RectTransform& rect = Rect(*content);
  // The content is pinned to the viewport's top edge and spans its width, with the pivot at the
  // top. When the layout fits the height to its rows, the content therefore grows downwards and
  // the first row stays at the top.
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, 0};
  auto* layout = content->AddComponent<engine::LayoutGroup>(axis);
  layout->spacing = 16;
  layout->padding = {16, 16, 16, 16};
  layout->cellSize = kTileSize;
  layout->fitContent = true;
  scroll->SetContent(&rect);
  // Callers get the content, not the viewport, so a list's panel is two parents up: content,
  // viewport, panel. BuildStore climbs exactly that chain, so another level in between would break
  // it.
  return *content;
}

// A row of tabs at the top of `parent`, each showing its panel (made by the caller).
struct TabRow {
  // The toggle's buttons, highlighters and panels are parallel lists, with one index standing for
  // one tab. `x` is the left offset for the next tab, so pass the row by reference or the tabs
  // will pile up on each other.
  game::ButtonsToggle* toggle;
  GameObject* row;
  float x = 0;
};

TabRow MakeTabRow(GameObject& parent, const char* name, Place place) {
  GameObject& row = ui::Panel(parent, name, place, Color::Clear());
  return {row.AddComponent<game::ButtonsToggle>(), &row};
}

// Adds one tab and moves the offset on by its width plus a gap of 12: three tabs 240 wide start at
// 0, 252 and 504. The order of calls sets each tab's index, which other code uses to pick a tab.
void AddTab(TabRow& tabs, const std::string& name, const char* caption, GameObject& panel, float width) {
  // The row has a fixed size, so its sizeDelta is its real height. The 110 unit main row gives
  // buttons of 100, and the 90 unit sub-tab row gives 80, both above the minimum of 70.
  const float height = Rect(*tabs.row).sizeDelta.y - 10;
  engine::Button& button =
      ui::Button(*tabs.row, name + "Tab", {{0, 0.5f}, {width, height}, {tabs.x, 0}}, caption, kTabColor);
  GameObject& mark = ui::Panel(button.gameObject(), "Selected", {{0.5f, 0}, {width, 8}}, kTabSelectedColor);
  tabs.x += width + 12;
  // All three lists must grow together; leaving one out for a single tab would shift the index of
  // each later tab in that list.
  tabs.toggle->buttons.emplace_back(&button);
  tabs.toggle->highlighters.emplace_back(&mark);
  tabs.toggle->panels.emplace_back(&panel);
}

engine::Text& Caption(GameObject& parent, std::string name, const Place& place, std::string_view text,
                      float size, TextAnchor alignment = TextAnchor::MiddleCenter) {
  engine::Text& label = ui::Label(parent, std::move(name), place, text, size, alignment);
  label.color = kCaptionColor;
  return label;
}

// A caption at the left of the tile and its value at the right, on one line from the top.
engine::Text& ValueRow(GameObject& tile, const std::string& name, std::string_view caption, float top,
                       std::string_view value = "") {
  // Returns only the value text. The caption is fixed, while a caller that passes no value keeps
  // the reference and leaves the text to the tile's component.
  Caption(tile, name + "Caption", {{0, 1}, {130, 34}, {82, top}}, caption, 24, TextAnchor::MiddleLeft);
  return ui::Label(tile, name, {{1, 1}, {110, 34}, {-12, top}}, value, 30, TextAnchor::MiddleRight);
}

// The total, the amount row and the add button that product and furniture tiles share.
void AddCartControls(GameObject& tile, game::CartTileUI& ui) {
  // Works on the base type CartTileUI, so product and furniture tiles get the same controls in the
  // same places. Offsets count up from the tile's bottom: the add button at 12, the amount row at
  // 100 and the total at 186, which leaves the upper part to each kind of tile.
  Caption(tile, "TotalCaption", {{0, 0}, {120, 40}, {12, 186}}, "Total", 26, TextAnchor::MiddleLeft);
  engine::Text& total =
      ui::Label(tile, "Total", {{1, 0}, {150, 40}, {-12, 186}}, "", 34, TextAnchor::MiddleRight);
  total.color = kPriceColor;
  ui.totalPriceText.Reset(&total);
  ui.minusBtn.Reset(&ui::Button(tile, "MinusBtn", {{0, 0}, {80, 76}, {12, 100}}, "-", kStepColor));
  ui.amountToBuyText.Reset(&ui::Label(tile, "Amount", {{0.5f, 0}, {90, 76}, {0, 100}}, "1", 40));
  ui.plusBtn.Reset(&ui::Button(tile, "PlusBtn", {{1, 0}, {80, 76}, {-12, 100}}, "+", kStepColor));
  ui.addToCart.Reset(
      &ui::Button(tile, "AddToCartBtn", {{0.5f, 0}, {256, 76}, {0, 12}}, "Add to cart", kBuyColor));
}

engine::Image& Picture(GameObject& tile, const char* name, const Place& place) {
  engine::Image* image = ui::Panel(tile, name, place, Color::White()).GetComponent<engine::Image>();
  image->preserveAspect = true;
  image->gameObject().SetActive(false);  // shown once the product's picture is set
  return *image;
}

// The number only names the tile. No product is assigned here: name, pictures, box count and price
// are left blank, and the component gets handles to them.
void BuildProductTile(GameObject& content, int n) {
  GameObject& tile = ui::Panel(content, "Tile_" + std::to_string(n), {{0, 1}, kTileSize}, kTileColor);
  auto* ui = tile.AddComponent<game::ProductsUI>();
  ui->productsName.Reset(&ui::Label(tile, "Name", {{0.5f, 1}, {264, 52}, {0, -6}}, "", 30));
  ui->productImage.Reset(&Picture(tile, "Icon", {{0, 1}, {64, 64}, {10, -62}}));
  ui->brandImg.Reset(&Picture(tile, "Brand", {{0, 1}, {30, 30}, {10, -130}}));
  ui->genderImg.Reset(&Picture(tile, "Gender", {{0, 1}, {30, 30}, {44, -130}}));
  ui->countInBoxText.Reset(&ValueRow(tile, "CountInBox", "Per box", -64));
  ui->unitPriceText.Reset(&ValueRow(tile, "UnitPrice", "Each", -102));
  AddCartControls(tile, *ui);
  // Created last so that it covers the finished tile, buttons included. The licence text is its
  // child, so hiding the cover hides the text as well.
  GameObject& locked = ui::FullScreen(tile, "Locked", kLockedColor);
  ui->LicenseText.Reset(&ui::Label(locked, "LicenseText", {{0.5f, 0.5f}, {264, 120}}, "", 30));
  ui->Locked.Reset(&locked);
}

void BuildFurnitureTile(GameObject& content, const FurnitureOffer& offer) {
  // An offer carries only the type and the price comes from the catalogue entry. Should the entry
  // be missing, the offer gets no tile and the list simply closes up.
  const FurnitureEntry* entry = Data().Furniture(offer.type);
  if (!entry) return;  // checked at load: every offer is in the catalogue
  GameObject& tile =
      ui::Panel(content, "Tile_" + std::string(game::KeyName(offer.type)), {{0, 1}, kTileSize}, kTileColor);
  auto* ui = tile.AddComponent<game::FurnitureUI>();
  // Unlike a product tile, this one is complete when built: type and unit price are set on the
  // component, and the name and price texts are written straight away.
  ui->productType = offer.type;
  ui->unitPrice = entry->price;
  game::SetProductName(ui::Label(tile, "Name", {{0.5f, 1}, {264, 80}, {0, -6}}, "", 30), offer.type);
  ValueRow(tile, "UnitPrice", "Each", -102, game::FormatPrice(entry->price));
  AddCartControls(tile, *ui);
}

void BuildToolTile(GameObject& content, const ToolOffer& offer) {
  GameObject& tile = ui::Panel(content, "Tile_" + offer.name, {{0, 1}, kTileSize}, kTileColor);
  auto* ui = tile.AddComponent<game::ItemUI>();
  ui->itemType = offer.item;
  ui->purchaseAmmount = offer.cost;
  ui::Label(tile, "Name", {{0.5f, 1}, {264, 80}, {0, -6}}, offer.name, 34);
  engine::Text& cost = ValueRow(tile, "Cost", "Cost", -102);
  cost.color = kPriceColor;
  ui->costText.Reset(&cost);
  ui->purchaseButton.Reset(&ui::Button(tile, "BuyBtn", {{0.5f, 0}, {256, 76}, {0, 12}}, "Buy", kBuyColor));
  // The mark has the same place and size as the buy button, so the two are alternatives. ItemUI
  // holds a handle to each; neither is hidden here.
  GameObject& owned = ui::Panel(tile, "Owned", {{0.5f, 0}, {256, 76}, {0, 12}}, Color::Clear());
  ui::Label(owned, "Label", {{0.5f, 0.5f}, {256, 76}}, "You have one", 30).color = kCaptionColor;
  ui->ownedMark.Reset(&owned);
}

game::StorePanelUI& BuildCart(GameObject& store) {
  GameObject& cart = ui::Panel(store, "Cart", {}, kTileColor);
  engine::RectTransform& rect = Rect(cart);
  // Anchored along the whole right edge of the store. The height is the parent's less 40 and the
  // lower right corner sits 20 in and 20 up, which leaves a margin of 20 at the top, bottom and
  // right.
  rect.anchorMin = {1, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = {1, 0};
  rect.sizeDelta = {kCartWidth, -40};
  rect.anchoredPosition = {-20, 20};
  auto* panel = cart.AddComponent<game::StorePanelUI>();
  // The cart is built without lines. The panel gets the resource path of the line template, which
  // RegisterShopCanvas ties to BuildCartLine, and the container the lines go in.
  panel->cartItemResPath = kCartItemPath;
  ui::Label(cart, "Title", {{0.5f, 1}, {500, 70}, {0, -10}}, "Cart", 44);
  // Keeps 90 units free at the top for the title and 300 at the bottom for the item count, the
  // total and the two buttons, so a long cart scrolls between them.
  GameObject& lines = Area(cart, "Lines", 0, 300, 0, 90);
  panel->cartItemsContainer.Reset(&ScrollList(lines, 0, engine::LayoutGroup::Axis::Vertical));
  Caption(cart, "CountCaption", {{0, 0}, {200, 50}, {24, 210}}, "Items", 30, TextAnchor::MiddleLeft);
  panel->totalCountText.Reset(
      &ui::Label(cart, "TotalCount", {{1, 0}, {260, 50}, {-24, 210}}, "0", 36, TextAnchor::MiddleRight));
  Caption(cart, "TotalCaption", {{0, 0}, {200, 60}, {24, 140}}, "Total", 34, TextAnchor::MiddleLeft);
  engine::Text& total =
      ui::Label(cart, "TotalPrice", {{1, 0}, {300, 60}, {-24, 140}}, "0.00", 44, TextAnchor::MiddleRight);
  total.color = kPriceColor;
  panel->totalPriceText.Reset(&total);
  panel->ResetBtn.Reset(&ui::Button(cart, "ResetBtn", {{0, 0}, {200, 100}, {24, 20}}, "Reset", kResetColor));
  panel->BuyBtn.Reset(&ui::Button(cart, "BuyBtn", {{1, 0}, {290, 100}, {-24, 20}}, "Buy", kBuyColor));
  return *panel;
}

void BuildCartLine(GameObject& root) {
  // The template's root is a bare object, so it needs its own RectTransform before the image and
  // the controls. Only the height is given, 90, to hold controls up to 80 tall.
  root.AddComponent<engine::RectTransform>()->sizeDelta = {0, 90};
  root.AddComponent<engine::Image>()->color = Color::Hex(0x37474F);
  auto* line = root.AddComponent<game::CartItem>();
  line->nameText.Reset(
      &ui::Label(root, "Name", {{0, 0.5f}, {170, 80}, {12, 0}}, "", 28, TextAnchor::MiddleLeft));
  // Left offsets add up from one control to the next with a gap of 2: 190 + 70 + 2 gives 262 for
  // the amount, and 262 + 60 + 2 gives 324 for the plus button. Widening one control means moving
  // those after it.
  line->minusBtn.Reset(&ui::Button(root, "MinusBtn", {{0, 0.5f}, {70, 76}, {190, 0}}, "-", kStepColor));
  line->amountText.Reset(&ui::Label(root, "Amount", {{0, 0.5f}, {60, 76}, {262, 0}}, "", 32));
  line->plusBtn.Reset(&ui::Button(root, "PlusBtn", {{0, 0.5f}, {70, 76}, {324, 0}}, "+", kStepColor));
  engine::Text& price =
      ui::Label(root, "Price", {{1, 0.5f}, {120, 80}, {-12, 0}}, "", 30, TextAnchor::MiddleRight);
  price.color = kPriceColor;
  line->priceText.Reset(&price);
}

// The tutorial's hands, one for each of its buying steps: a box of the first product, the
// furniture tab, the first piece of furniture, and buying the cart.
void AddTutorialHands(GameObject& products, const TabRow& sub, GameObject& furniture, game::StorePanelUI& cart,
                      std::vector<engine::Handle<GameObject>>& hands) {
  // Finds the add button through the shared base component, so one helper serves both product and
  // furniture tiles. AddCartControls must have run on the tile, or the handle would be empty.
  auto addButton = [](GameObject& tile) -> GameObject& {
    return tile.GetComponent<game::CartTileUI>()->addToCart->gameObject();
  };
  // Hands are added in the order of the tutorial's steps, so keep that order. Child 0 is the first
  // tile of a list, which means both lists must be filled, with at least one tile each, before
  // this runs.
  hands.emplace_back(&AddTutorialHand(addButton(products.transform().GetChild(0)->gameObject())));
  // Relies on the furniture tab having been added at the index kFurnitureSubTab; reordering the
  // store's sub-tabs means changing that constant too.
  hands.emplace_back(&AddTutorialHand(sub.toggle->buttons[game::ShopCanvas::kFurnitureSubTab]->gameObject()));
  hands.emplace_back(&AddTutorialHand(addButton(furniture.transform().GetChild(0)->gameObject())));
  hands.emplace_back(&AddTutorialHand(cart.BuyBtn->gameObject()));
}

// The store tab: the three lists on the left, the cart on the right.
GameObject& BuildStore(GameObject& window, TabRow& mainTabs, std::vector<engine::Handle<game::ButtonsToggle>>& rows,
                       std::vector<engine::Handle<GameObject>>& tutHands) {
  GameObject& store = Area(window, "Store", 0, 0, 0, kHeaderHeight);
  AddTab(mainTabs, "Store", "Store", store, 240);
  TabRow sub = MakeTabRow(store, "SubTabs", {{0, 1}, {1200, kSubTabsHeight}, {20, 0}});
  rows.emplace_back(sub.toggle);
  // The cart's width, its margin of 20 and a gap of 20 again: 560 + 40 keeps the lists 600 units
  // clear of the store's right edge.
  const float listsRight = kCartWidth + 40;
  // Makes a panel with its tab and scroll list in one go. It captures the sub-tab row by
  // reference, so each call places its tab after the last one.
  auto list = [&](const char* name, const char* tab, const char* caption) -> GameObject& {
    GameObject& panel = Area(store, name, 20, 20, listsRight, kSubTabsHeight);
    AddTab(sub, tab, caption, panel, 260);
    return ScrollList(panel, 0, engine::LayoutGroup::Axis::Grid);
  };
  GameObject& products = list("Store_Products", "Products", "Products");
  // Climbs from the content over the viewport to the Store_Products panel, so the component sits
  // on the object that the tab shows and hides.
  auto* productPanel =
      products.transform().parent()->parent()->gameObject().AddComponent<game::ProductPanelUI>();
  // One tile is made for each product entry of each licence: licences with 4, 6 and 5 products
  // give 15 tiles. The count comes from the data, so a new licence needs no change here.
  size_t tiles = 0;
  for (const LicenceEntry& licence : Data().licences) tiles += licence.products.size();
  for (size_t n = 0; n < tiles; ++n) {
    BuildProductTile(products, static_cast<int>(n));
    // Tile n is child n because each BuildProductTile call adds exactly one child to a list that
    // starts empty. Anything else put into this content first would break the lookup.
    productPanel->products.emplace_back(
        products.transform().GetChild(static_cast<int>(n))->gameObject().GetComponent<game::ProductsUI>());
  }
  GameObject& furniture = list("Store_Furniture", "Furniture", "Furniture");
  for (const FurnitureOffer& offer : Data().shop.furniture) BuildFurnitureTile(furniture, offer);
  GameObject& tools = list("Store_Tools", "Tools", "Tools");
  for (const ToolOffer& offer : Data().shop.tools) BuildToolTile(tools, offer);
  // The cart is built while the arguments are evaluated, so the lists, the sub-tabs and the cart
  // all exist by the time the hands are attached to their buttons.
  AddTutorialHands(products, sub, furniture, BuildCart(store), tutHands);
  return store;
}

constexpr engine::Vec2 kRowSize{0, 170};
// Has to agree with the layout in BuildLicences, which puts five names on a line. Two lines fill a
// row 170 tall; a third would start 166 down and fall outside it.
constexpr int kProductSlots = 10;

// A row of the grow tab's lists with its title at the left.
GameObject& GrowRow(GameObject& content, std::string name, std::string_view title) {
  GameObject& row = ui::Panel(content, std::move(name), {{0, 1}, kRowSize}, kTileColor);
  // The licence and section builders look this label up again by the name "Title", so a rename has
  // to be made there as well.
  ui::Label(row, "Title", {{0, 1}, {420, 64}, {24, -10}}, title, 40, TextAnchor::MiddleLeft);
  return row;
}

// The price, the store level it needs, the buy button and the owned mark at the row's right.
struct RowEnd {
  // Plain pointers to objects that the row owns, meant only to carry them from AddRowEnd to the
  // caller, which stores them in its component's handles.
  engine::Text* price;
  engine::Text* storeLevel;
  engine::Button* buy;
  GameObject* owned;
};

// Offsets are taken from the parent's right edge, so any parent as wide as the row gives the same
// picture; the bag-design row passes an inner panel. An empty price leaves the text to the row's
// component.
RowEnd AddRowEnd(GameObject& row, std::string_view price) {
  engine::Text& priceText =
      ui::Label(row, "Price", {{1, 0.5f}, {200, 60}, {-300, 20}}, price, 40, TextAnchor::MiddleRight);
  priceText.color = kPriceColor;
  engine::Text& level =
      ui::Label(row, "StoreLevel", {{1, 0.5f}, {420, 44}, {-300, -40}}, "", 30, TextAnchor::MiddleRight);
  engine::Button& buy = ui::Button(row, "BuyBtn", {{1, 0.5f}, {250, 100}, {-24, 0}}, "Buy", kBuyColor);
  // Takes the same spot as the buy button. Both are created active, and which of them shows is
  // left to the component that receives them.
  GameObject& owned = ui::Panel(row, "Owned", {{1, 0.5f}, {250, 100}, {-24, 0}}, Color::Clear());
  ui::Label(owned, "Label", {{0.5f, 0.5f}, {250, 100}}, "Owned", 40).color = Color::Hex(0x66BB6A);
  return {&priceText, &level, &buy, &owned};
}

void BuildLicences(GameObject& content) {
  for (const LicenceEntry& entry : Data().licences) {
    GameObject& row = GrowRow(content, "Licence_" + std::to_string(entry.licenseID), "");
    auto* ui = row.AddComponent<game::LicenseUI>();
    // The component gets the licence's number, required level and price; the empty title, names
    // and price text are handed over for it to fill.
    ui->id = entry.licenseID;
    ui->storeLevel = entry.requiredStoreLevel;
    ui->price = entry.price;
    ui->productLicenseText.Reset(row.transform().Find("Title")->gameObject().GetComponent<engine::Text>());
    ui->brandImg.Reset(&Picture(row, "Brand", {{0, 0}, {70, 70}, {24, 14}}));
    // Two rows of five product names between the title and the price.
    for (int i = 0; i < kProductSlots; ++i) {
      // Slot 7 is column 2 of the second line: x = 450 + 2 * 172 = 794 and y = -14 - 76 = -90. Its
      // gender picture goes at x 794, 20 lower, and its name starts 36 further right at 830.
      const float x = 450 + 172.0f * static_cast<float>(i % 5), y = -14 - 76.0f * static_cast<float>(i / 5);
      ui->genderImgs.emplace_back(
          &Picture(row, ("Gender_" + std::to_string(i)).c_str(), {{0, 1}, {32, 32}, {x, y - 20}}));
      ui->productsNames.emplace_back(&ui::Label(row, "Product_" + std::to_string(i),
                                                {{0, 1}, {132, 70}, {x + 36, y}}, "", 22,
                                                TextAnchor::MiddleLeft));
    }
    const RowEnd end = AddRowEnd(row, "");
    ui->priceText.Reset(end.price);
    ui->storeLevelRequiredText.Reset(end.storeLevel);
    ui->PurchasedBtn.Reset(end.buy);
    ui->OwnedText.Reset(end.owned);
  }
}

void BuildSections(GameObject& content) {
  for (const SectionOffer& offer : Data().shop.sections) {
    GameObject& row = GrowRow(content, "Section_" + std::to_string(offer.sectionId), "Shop section {0}");
    // Section ids count from zero but the title counts from one, so id 0 reads "Shop section 1".
    // The component below keeps the id unchanged.
    ui::FillIn(*row.transform().Find("Title")->gameObject().GetComponent<engine::Text>(),
               {std::to_string(offer.sectionId + 1)});
    auto* ui = row.AddComponent<game::GrowthUI>();
    ui->sectionId = offer.sectionId;
    ui->storeLevel = offer.storeLevel;
    ui->price = offer.price;
    Caption(row, "About", {{0, 0}, {700, 60}, {24, 20}}, "Six more metres of floor behind the back wall", 30,
            TextAnchor::MiddleLeft);
    ui->requiredSectionLevel.Reset(
        &ui::Label(row, "RequiredSection", {{0.5f, 0.5f}, {500, 60}, {100, 0}}, "", 32));
    const RowEnd end = AddRowEnd(row, "");
    ui->priceText.Reset(end.price);
    ui->storeLevelRequiredText.Reset(end.storeLevel);
    ui->PurchasedBtn.Reset(end.buy);
    ui->OwnedText.Reset(end.owned);
  }
}

// The bag-design licence: bought once, then the row's design button opens the customization.
void BuildBagDesign(GameObject& content) {
  const BagDesignOffer& offer = Data().shop.bagDesign;
  GameObject& row = GrowRow(content, "BagDesign", "Bag Design");
  auto* ui = row.AddComponent<game::DesignBtn>();
  ui->price = offer.price;
  ui->requiredStoreLvl = offer.requiredStoreLevel;
  Caption(row, "About", {{0, 0}, {900, 60}, {24, 20}}, "Your shop's own bags: colour, sticker and text", 30,
          TextAnchor::MiddleLeft);
  // Price, level and buy button share this panel, so switching off the one object takes the whole
  // offer away after the purchase. It is stretched over the row so that AddRowEnd's offsets land
  // where they do in the other rows.
  GameObject& forSale = ui::Panel(row, "ForSale", {}, Color::Clear());
  Rect(forSale).Stretch();
  const RowEnd end = AddRowEnd(forSale, std::to_string(offer.price));
  // This row has no use for the owned mark, since the design button takes that place once the
  // licence is bought.
  end.owned->SetActive(false);
  ui->disableOnPurchase.Reset(&forSale);
  ui->priceText.Reset(end.price);
  ui->requiredStoreLvlText.Reset(end.storeLevel);
  ui->purchaseBtn.Reset(end.buy);
  // A child of the row and not of the for-sale panel, so it survives when that panel is switched
  // off. It has the same place and size as the buy button.
  ui->designBtn.Reset(&ui::Button(row, "DesignBtn", {{1, 0.5f}, {250, 100}, {-24, 0}}, "Design", kBuyColor));
}

void BuildServices(GameObject& content) {
  for (const ServiceOffer& offer : Data().shop.services) {
    GameObject& row = GrowRow(content, std::string("Service_") + offer.name, offer.name);
    auto* ui = row.AddComponent<game::ServicesUI>();
    ui->service = offer.service;
    ui->currencyType = offer.currency;
    ui->Cost = offer.cost;
    ui->requiredStoreLevel = offer.requiredStoreLevel;
    // The floor-cleaning text is the fallback for any service other than the two tested, so a new
    // service type needs its own branch here.
    const char* about = offer.service == game::ServicesType::GarbageCollection ? "Takes away every empty box"
                        : offer.service == game::ServicesType::WorkerHireLicense
                            ? "Job candidates come to the shop; hire a cashier or a restocker"
                            : "Cleans the floor of all dirt for the rest of the day";
    Caption(row, "About", {{0, 0}, {900, 60}, {24, 20}}, about, 30, TextAnchor::MiddleLeft);
    const bool energy = offer.currency == game::CurrencyType::Energy;
    // A cost of 30 shows as "30 energy" when paid in energy and as plain "30" otherwise. The
    // energy text is created with its placeholder and filled in on the next line.
    const RowEnd end = AddRowEnd(row, energy ? "{0} energy" : std::to_string(offer.cost));
    if (energy) ui::FillIn(*end.price, {std::to_string(offer.cost)});
    ui->storeLicenseText.Reset(end.storeLevel);
    ui->purchaseBtn.Reset(end.buy);
    ui->ownedMark.Reset(end.owned);
  }
}

// The grow tab: licences, sections and services, each a list of rows.
void BuildGrowth(GameObject& window, TabRow& mainTabs,
                 std::vector<engine::Handle<game::ButtonsToggle>>& rows) {
  // The counterpart of BuildStore: same header inset and sub-tab row, but with lists that run down
  // in rows and reach almost to the right edge, as there is no cart beside them.
  GameObject& growth = Area(window, "Growth", 0, 0, 0, kHeaderHeight);
  AddTab(mainTabs, "Growth", "Grow", growth, 240);
  TabRow sub = MakeTabRow(growth, "SubTabs", {{0, 1}, {1200, kSubTabsHeight}, {20, 0}});
  rows.emplace_back(sub.toggle);
  auto list = [&](const char* name, const char* tab, const char* caption) -> GameObject& {
    GameObject& panel = Area(growth, name, 20, 20, 20, kSubTabsHeight);
    AddTab(sub, tab, caption, panel, 260);
    return ScrollList(panel, 0, engine::LayoutGroup::Axis::Vertical);
  };
  BuildLicences(list("Growth_Licences", "Licences", "Licences"));
  BuildSections(list("Growth_Sections", "Sections", "Sections"));
  GameObject& services = list("Growth_Services", "Services", "Services");
  BuildServices(services);
  // Shares the services list and is called after BuildServices, so the bag-design row comes below
  // the services.
  BuildBagDesign(services);
}

void BuildBankCard(GameObject& bank, const char* name, const Place& place, game::RewardType type, int reward,
                   const char* caption, const char* watchCaption, const char* about) {
  GameObject& card = ui::Panel(bank, name, place, kTileColor);
  auto* panel = card.AddComponent<game::BankUI>();
  panel->rewardType = type;
  panel->reward = reward;
  ui::Label(card, "Title", {{0.5f, 1}, {700, 80}, {0, -20}}, caption, 48);
  Caption(card, "About", {{0.5f, 0.5f}, {700, 200}, {0, 30}}, about, 34);
  panel->watchAdBtn.Reset(
      &ui::Button(card, "WatchAdBtn", {{0.5f, 0}, {720, 110}, {0, 30}}, watchCaption, ui::style::kAdvert));
  // The caption carries a {0} for the reward, so 100 turns "Watch advert: +{0} cash" into "Watch
  // advert: +100 cash". The text is found through the button's child named "Label".
  ui::FillIn(*panel->watchAdBtn->transform().Find("Label")->gameObject().GetComponent<engine::Text>(),
             {std::to_string(reward)});
}

void BuildBank(GameObject& window, TabRow& mainTabs) {
  GameObject& bank = Area(window, "Bank", 0, 0, 0, kHeaderHeight);
  AddTab(mainTabs, "Bank", "Bank", bank, 240);
  // The cards' anchors mirror each other about the middle, at 0.12 and 0.88 of the width. Each
  // takes its reward type and amount together, so keep the two and the caption in step.
  BuildBankCard(
      bank, "CashBank", {{0.12f, 0.5f}, {780, 500}}, game::RewardType::Cash, kCashReward, "Cash", "Watch advert: +{0} cash",
      "Earned at the till: every sale adds its price. Spent on stock, furniture, licences, sections "
      "and services.");
  BuildBankCard(
      bank, "EnergyBank", {{0.88f, 0.5f}, {780, 500}}, game::RewardType::Energy, kEnergyReward, "Energy", "Watch advert: +{0} energy",
      "Speeds up a delivery on its way: its card shows what it costs. Some services are paid with it.");
}

// Puts the screen together from the outside in: canvas, blocker, window, tab row, then the three
// main panels. The canvas is sorted at 20, one below the delivery card's 21, which is how the card
// can show over the open shop.
void BuildShopCanvas(GameObject& root) {
  ui::MakeCanvas(root, 20);
  auto* shop = root.AddComponent<game::ShopCanvas>();
  // Below the top bar, which stays in view with the balances.
  GameObject& blocker = ui::FullScreen(root, "Blocker", kBlockerColor);
  // Replaces the full-screen stretch with one that leaves the top 130 units free. The window is a
  // child of the blocker, so it keeps below the bar too.
  Rect(blocker).Stretch(0, 0, 0, 130);
  GameObject& window = ui::Panel(blocker, "Window", {}, kWindowColor);
  Rect(window).Stretch(20, 20, 20, 10);
  TabRow mainTabs = MakeTabRow(window, "Tabs", {{0, 1}, {1200, kHeaderHeight}, {20, 0}});
  // The main toggle goes in first; the store and grow builders then append their sub-tab toggles,
  // giving the order main, store, grow. The bank has no sub-tabs and adds none.
  shop->btnToggles.emplace_back(mainTabs.toggle);
  // The order of these three calls fixes the main tabs as store 0, grow 1 and bank 2, both on
  // screen and in the toggle's lists.
  BuildStore(window, mainTabs, shop->btnToggles, shop->tutHands);
  BuildGrowth(window, mainTabs, shop->btnToggles);
  BuildBank(window, mainTabs);
  shop->closeBtn.Reset(
      &ui::Button(window, "CloseBtn", {{1, 1}, {220, 90}, {-20, -10}}, "Close", kResetColor));
}

}  // namespace

// Ties the two resource paths to their builders. BuildShopCanvas reads the licences and offers
// from Data() while it runs, so that data has to be loaded before the shop screen is built.
void RegisterShopCanvas() {
  engine::Resources::Register(kShopCanvasPath, BuildShopCanvas);
  engine::Resources::Register(kCartItemPath, BuildCartLine);
}

}  // namespace content
