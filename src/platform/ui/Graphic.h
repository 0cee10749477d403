#pragma once
// A visible widget part with a colour (texts and images). Enabled graphics of enabled canvases
// are what the window app draws and what pointers hit.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace farm {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    /// Alpha included: a label fades by its colour's alpha.
    Color color = Color::White();
    /// Takes pointers (and blocks what lies beneath).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    /// Colour from the selectable driving this graphic (pressed, disabled...); white otherwise.
    const Color& tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    /// color x tint, as drawn.
    Color drawColor() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Graphic() = default;
    template <class T>
    static void DescribeGraphic(Fields<T>& f) {
        f("color", &Graphic::color)("raycastTarget", &Graphic::raycastTarget);
    }

private:
    Color _tint = Color::White();
};

}  // namespace farm
