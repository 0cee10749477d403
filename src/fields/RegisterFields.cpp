#include "fields/RegisterFields.h"

#include "fields/Field.h"
#include "fields/FieldCell.h"
#include "fields/FieldsController.h"
#include "fields/Harvester.h"
#include "fields/TrailerZoneChecker.h"
#include "fields/TraktorInstrument.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/RenderFields.h"

namespace farm {

void RegisterFieldsComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Field>();
    registry.Register<FieldCell>();
    registry.Register<FieldsController>();
    registry.Register<Harvester>();
    registry.Register<TukMaker>();
    registry.Register<TraktorInstrument>();
    registry.Register<TrailerZoneChecker>();
}

}  // namespace farm
