// The title screen's backdrop: the shop as a player finds it on opening, a rack hung with the
// catalogue's garments and two customers browsing it. It is drawn only: nothing in it plays.
#include "content/scenes/TitleBackdrop.h"

#include <vector>

#include "content/Content.h"
#include "content/customers/CustomerLooks.h"
#include "content/layout/ShopLayout.h"
#include "content/layout/StandLayout.h"
#include "content/models/ContactShadow.h"
#include "content/models/ProductModels.h"
#include "content/stock/StandModels.h"
#include "content/templates/Geometry.h"
#include "content/templates/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr auto kRackType = game::ClotheDataType::ClothesRack1;
const Pose kView{{4.5f, 1.6f, 2.0f}, {6, -95, 0}};  // from inside the door, toward the rack
const Pose kShoppers[] = {{{0.6f, 0, 4.2f}, {0, -63, 0}}, {{0.4f, 0, 6.1f}, {0, -128, 0}}};

// Deals the garments out over the racks' points in turn, leaving shoes out. The counter runs on
// from one rack to the next and wraps round: with five garments, the sixth point shows the first
// one again, and a second rack starts where the first left off.
void HangGarments(GameObject& stand, const StandLayout& layout) {
  std::vector<const ProductEntry*> garments;
  for (const auto& [type, product] : Data().products)
    if (product.wearType != game::ClotheWearType::Shoes) garments.push_back(&product);
  // With no garments the modulo below would divide by zero, so the stand stays bare.
  if (garments.empty()) return;
  size_t next = 0;
  for (const RackLayout& rack : layout.racks)
    for (const Vec3& point : rack.points) {
      const ProductMeshes& meshes = MeshesFor(*garments[next++ % garments.size()]);
      GameObject& hung = AddPoint(stand, "Garment", point);
      hung.transform().SetLocalEulerAngles({0, rack.hangYaw, 0});
      hung.AddComponent<engine::MeshRenderer>(meshes.hanging, meshes.material);
    }
}

}  // namespace

void BuildTitleBackdrop(engine::World& world) {
  GameObject& root = *world.CreateObject("TitleBackdrop");
  BuildShopShell(root);
  AddBlock(root, Shop().counter.body);

  const StandLayout* layout = StandLayoutOf(kRackType);
  const FurnitureEntry* furniture = Data().Furniture(kRackType);
  // Without a layout or a furniture entry for the rack type, the stand and its garments are left
  // out, and the shoppers and camera are still built.
  if (layout && furniture) {
    GameObject& stand = AddPoint(AddPoint(root, "Stands", Shop().storageContainer), "Rack", Shop().firstRack);
    stand.AddComponent<engine::MeshRenderer>(StandMesh(*furniture, *layout), engine::Material{});
    // The shadow gets 0.3 more than the footprint on both axes: 1.2 by 0.5 becomes 1.5 by 0.8.
    AddContactShadow(stand, {layout->footprint.x + 0.3f, layout->footprint.z + 0.3f}, 0.35f);
    HangGarments(stand, *layout);
  }
  for (size_t i = 0; i < std::size(kShoppers); ++i) {
    GameObject& shopper = AddPoint(root, "Shopper", kShoppers[i]);
    // Picks looks 1 and 4 for the two shoppers, so the list needs at least five entries; a third
    // shopper would take look 7.
    AddCustomerBody(shopper, AddPoint(shopper, "Model", Vec3{}), CustomerLooks()[i * 3 + 1]);
  }

  GameObject& view = AddPoint(root, "Camera", kView);
  view.tag = "MainCamera";
  view.AddComponent<engine::Camera>();
}

}  // namespace content
