/*
 * Registers the service components with the shared ComponentRegistry, one call per type. There are
 * more calls than component headers because URLButton.h declares both URLButton and OpenUrl.
 */
#include "services/RegisterServices.h"

#include "platform/core/ComponentRegistry.h"
#include "services/CrossPromoBanner.h"
#include "services/EventCounter.h"
#include "services/RateUsDialog.h"
#include "services/TolvaAdsManager.h"
#include "services/TolvaSocialButtons.h"
#include "services/URLButton.h"

namespace farm {

void RegisterServicesComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<TolvaAdsManager>();
    r.Register<URLButton>();
    r.Register<OpenUrl>();
    r.Register<TolvaSocialButtons>();
    r.Register<RateUsDialog>();
    r.Register<CrossPromoBanner>();
    r.Register<EventCounter>();
}

}  // namespace farm
