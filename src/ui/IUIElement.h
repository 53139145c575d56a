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

// An element with indexed slots of switches, texts and icons, through which controllers fill
// pages and cells without knowing their class.
class IUIElement {
public:
    virtual ~IUIElement() = default;

    virtual GraphicSwitch* GetSwitch(int index) = 0;
    virtual engine::Text* GetText(int index) = 0;
    virtual engine::Image* GetImage(int index) = 0;
    virtual void SetSwitchs(const std::vector<bool>& values) = 0;
    virtual void SetSwitch(bool value, int index) = 0;
    virtual void SetSwitchs(const std::vector<int>& values) = 0;
    virtual void SetSwitch(int value, int index) = 0;
    virtual void SetTexts(const std::vector<std::string>& texts) = 0;
    virtual void SetText(const std::string& text, int index) = 0;
    virtual void SetIcons(const std::vector<std::shared_ptr<engine::Sprite>>& icons) = 0;
    virtual void SetIcon(const std::shared_ptr<engine::Sprite>& icon, int index) = 0;
    virtual std::string elementName() const = 0;
    virtual void set_elementName(const std::string& name) = 0;
};

}  // namespace plyfold
