#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace plyfold {

class GraphicSwitch;

// Indexed switch, text and icon slots of a panel or an element cell: pages fill a cell or a
// panel by slot index without knowing its class.
class IUIElement {
public:
    virtual ~IUIElement() = default;

    virtual GraphicSwitch* GetSwitch(int idx) = 0;
    virtual engine::Text* GetText(int idx) = 0;
    virtual engine::Image* GetImage(int idx) = 0;
    virtual void SetSwitchs(const std::vector<bool>* values) = 0;
    virtual void SetSwitch(bool value, int idx) = 0;
    virtual void SetSwitchs(const std::vector<int>* values) = 0;
    virtual void SetSwitch(int value, int idx) = 0;
    virtual void SetTexts(const std::vector<std::string>* texts) = 0;
    virtual void SetText(const std::string& text, int idx) = 0;
    virtual void SetIcons(const std::vector<std::shared_ptr<engine::Sprite>>* sprites) = 0;
    virtual void SetIcon(const std::shared_ptr<engine::Sprite>& sprite, int idx) = 0;
    virtual std::string elementName() const = 0;
    virtual void set_elementName(const std::string& name) = 0;
};

}  // namespace plyfold
