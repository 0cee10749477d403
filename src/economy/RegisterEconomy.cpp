/*
 * Enters the shop cargo, vehicle interaction and shop components in the shared component registry,
 * one Register call for each type.
 */
#include "economy/RegisterEconomy.h"

#include "economy/CarInteraction.h"
#include "economy/Shop.h"
#include "economy/ShopCargo.h"
#include "platform/core/ComponentRegistry.h"

namespace farm {

void RegisterEconomyComponents() {
    ComponentRegistry::Instance().Register<ShopCargo>();
    ComponentRegistry::Instance().Register<CarInteraction>();
    ComponentRegistry::Instance().Register<Shop>();
}

}  // namespace farm
