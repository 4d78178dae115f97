#pragma once

#include "engine/scene/Component.h"
#include "foundation/Engine.h"

#include <cstdint>
#include <string>

namespace engine {
class Text;
}

namespace billiards {

/// An amount of money that rolls up to a new value in sixty even steps. `iType` is a MoneyFormat.
class UIDigitalScroll final : public Component {
public:
    /// Shows the value at once and ends any roll.
    void SetNum(std::int64_t iNum, int iType);
    /// Adds to what is left to roll, and spreads that over a whole roll. An amount below 1 adds nothing.
    void AddNum(std::int64_t iAddNum, int iType);
    /// The value at which the roll ends.
    std::int64_t GetNum() const { return m_iNum + m_iAddNum; }
    /// What is left to roll.
    std::int64_t GetAddNum() const { return m_iAddNum; }

    /// Game seconds between steps, from the next AddNum on.
    void SetUpdateTime(float fTime) { m_fUpdateTime = fTime; }
    /// Shows any text; the value and the roll go on.
    void SetTextVaule(std::string textValue);
    /// Whether it rolls. Every setting is reported to the callback.
    void SetUpdate(bool rolling);
    bool GetUpdate() const { return m_bUpdate; }
    void SetCallBack(std::function<void(bool rolling)> callback) { m_pCallBack = std::move(callback); }

    /// The quotient rounded up, and at least 1.
    static std::int64_t GetAddSpeed(std::int64_t iAddValue, int iTimes);
    /// One step of the roll.
    void UpdateNum();

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowNum();
    void StopRolling();

    Handle<Text> m_pTextNum;
    int m_iType = 1;
    std::int64_t m_iNum = 0;
    std::int64_t m_iAddNum = 0;
    std::int64_t m_iAddNumSpeed = 0;
    float m_fUpdateTime = 1.0f / 60;
    bool m_bUpdate = false;
    std::function<void(bool)> m_pCallBack;
};

} // namespace billiards
