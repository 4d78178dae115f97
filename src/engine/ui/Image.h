#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// How an image shows a fill amount below 1.
enum class FillMethod {
    None,
    /// The picture is cut off; the named side is the one that stays.
    Left,
    Right,
    Bottom,
    Top,
    /// A sector that starts at twelve o'clock.
    Clockwise,
    Counterclockwise,
    /// The picture is made shorter, from the left, so a nine-slice bar keeps both its round ends.
    Grow,
};

/// A sprite, or plain colour, over the node's rectangle. A sprite with a border is drawn as a nine-slice.
/// A node that is created without a size takes the sprite's.
class Image : public Graphic {
public:
    Image() { SetTouchable(true); }

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(m_sprite, std::move(sprite)); }
    /// Shown in place of the sprite while it is not null; controls use it for their pressed look.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { Change(m_override, std::move(sprite)); }
    /// Gives the node the sprite's size; nothing without a sprite.
    void SetNativeSize();

    void SetFillMethod(FillMethod method) { Change(m_fill, method); }
    float GetFillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { Change(m_fillAmount, Clamp01(amount)); }

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    void BuildMesh(UIMesh& mesh) override;

private:
    Rect PictureArea(const Sprite* sprite) const;
    void AddSlices(UIMesh& mesh, const Sprite& sprite, const Rect& area) const;

    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_override;
    FillMethod m_fill = FillMethod::None;
    float m_fillAmount = 1;
    float m_borderScale = 1;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool m_preserveAspect = false;
    /// Leaves out the middle of a nine-slice.
    bool m_hollow = false;
    bool m_additive = false;
};

} // namespace engine
