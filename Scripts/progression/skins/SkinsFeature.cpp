/*
 * Names to the registry the data assets and components that make up skins, gear looks and the
 * shop.
 */
#include "Scripts/progression/skins/SkinsFeature.h"

#include "Engine/scene/Registry.h"
#include "Scripts/progression/skins/CharacterSkinManager.h"
#include "Scripts/progression/skins/Skin.h"
#include "Scripts/progression/skins/SkinData.h"
#include "Scripts/progression/skins/SkinManager.h"
#include "Scripts/progression/skins/shop/ShopItemUI.h"
#include "Scripts/progression/skins/shop/ShopPreviewCamera.h"
#include "Scripts/progression/skins/shop/ShopPreviewModel.h"
#include "Scripts/progression/skins/shop/ShopTabUI.h"
#include "Scripts/progression/skins/shop/SkinShopUI.h"

namespace Kestrane {

void RegisterSkins(Registry& registry) {
    registry.DataAssets<GearConfig, SkinConfig, SkinData>();
    registry.Components<CharacterSkinManager, Skin, SkinManager>();
    // The shop's widgets and preview are listed here, apart from the components above, which dress
    // characters in play as well.
    registry.Components<SkinShopUI, ShopTabUI, ShopItemUI, ShopPreviewModel, ShopPreviewCamera>();
}

}  // namespace Kestrane
