/*
 * Declares the one call that registers the feedback components.
 */
#pragma once

namespace farm {
void RegisterFeedbackComponents();
}
