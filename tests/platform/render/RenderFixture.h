#pragma once
// An engine with a quiet log and the render components registered.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RegisterRender.h"

namespace farm::test {

class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        Log::SetConsoleEnabled(false);
        RegisterRenderComponents();
    }
    ~RenderTest() override { Log::SetConsoleEnabled(true); }

    Engine engine;
    LogCapture log;
};

}  // namespace farm::test
