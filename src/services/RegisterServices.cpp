/*
 * Makes the advert manager known to the shared component registry by type.
 */
#include "services/RegisterServices.h"

#include "platform/core/ComponentRegistry.h"
#include "services/TolvaAdsManager.h"

namespace farm {

void RegisterServicesComponents() {
    ComponentRegistry::Instance().Register<TolvaAdsManager>();
}

}  // namespace farm
