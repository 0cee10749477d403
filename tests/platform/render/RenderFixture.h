#pragma once
// An engine with a quiet log and the render components registered.

#include <gtest/gtest.h>

#include "TestSandbox.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RegisterRender.h"

namespace farm::test {

class RenderTest : public ::testing::Test {
protected:
    RenderTest() { RegisterRenderComponents(); }

    TestSandbox sandbox;
    Engine engine;
    LogCapture log;
};

}  // namespace farm::test
