/*
 * Passes a tagged hay bale or feed package that enters the trigger to the KUHN component on the
 * linked instrument's object; without that link, that component or a Package, nothing is loaded.
 */
#include "dairy/UploadArea.h"

#include "dairy/KUHN.h"
#include "fields/Package.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace farm {

void UploadArea::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("hay") && !other.CompareTag("feedPackage")) return;
    Log::Debug("UPLOAD");
    TraktorInstrument* mixer = instrument.Get();
    KUHN* kuhn = mixer ? mixer->sceneObject()->GetComponent<KUHN>() : nullptr;
    Package* package = other.sceneObject()->GetComponent<Package>();
    if (kuhn && package) kuhn->Upload(*package);
}

}  // namespace farm
