/*
 * Enters the component types of the fields folder in the process-wide component registry, one call
 * per class. Register gets the class as its template argument and nothing else, so whatever it
 * needs to know has to come from the class, whose header is included above. A new component here
 * takes both an include and a line in the function.
 */
#include "fields/RegisterFields.h"

#include "fields/CargoContainer.h"
#include "fields/CargoSellPoint.h"
#include "fields/ContainerFillerInstrument.h"
#include "fields/Field.h"
#include "fields/FieldCell.h"
#include "fields/FieldsController.h"
#include "fields/FillingIndicator.h"
#include "fields/Harvester.h"
#include "fields/HarvesterController.h"
#include "fields/JCB.h"
#include "fields/JCBController.h"
#include "fields/Package.h"
#include "fields/Pricep.h"
#include "fields/TrailerZoneChecker.h"
#include "fields/TraktorInstrument.h"
#include "fields/VehicleAnimations.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/RenderFields.h"

namespace farm {

void RegisterFieldsComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Field>();
    registry.Register<FieldCell>();
    registry.Register<FieldsController>();
    registry.Register<Harvester>();
    // Declared in Harvester.h beside Harvester, which is why it has no include of its own.
    registry.Register<TukMaker>();
    registry.Register<TraktorInstrument>();
    registry.Register<TrailerZoneChecker>();
    registry.Register<CargoContainer>();
    registry.Register<CargoSellPoint>();
    registry.Register<ContainerFillerInstrument>();
    registry.Register<FillingIndicator>();
    registry.Register<HarvesterController>();
    registry.Register<JCB>();
    registry.Register<JCBController>();
    registry.Register<Package>();
    registry.Register<Pricep>();
    registry.Register<VehicleAnimations>();
}

}  // namespace farm
