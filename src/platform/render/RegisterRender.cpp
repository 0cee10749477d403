/*
 * Enters each render component type in the one ComponentRegistry, and then calls two further
 * registration functions that take no registry argument. Scene data can name a component only once
 * its type is registered, so this has to run before a scene is read.
 */
#include "platform/render/RegisterRender.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshNavSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelObjects.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace farm {

// A new component type held by this list needs its own Register line.
void RegisterRenderComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<Camera>();
    r.Register<Light>();
    r.Register<MeshFilter>();
    r.Register<MeshRenderer>();
    r.Register<SpriteRenderer>();
    r.Register<LineRenderer>();
    r.Register<ParticleSystem>();
    r.Register<TextMesh>();
    r.Register<RenderSettingsComponent>();
    RegisterMeshNavSource();
    RegisterSceneModels();
}

}  // namespace farm
