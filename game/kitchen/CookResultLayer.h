#pragma once
// The kitchen's cooking result: on success the finish title, the result circle with the
// sweet's picture and name (and, at its lower right, the side-product plate when one was
// gained), an OK and a share button; on failure the failure picture and a retry button. Only
// display and its animations live here; the kitchen decides what is shown and handles the
// buttons through the callbacks it sets.

#include <functional>
#include <string>

#include "engine/core/Layer.h"

class Mat;

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class CookResultLayer : public engine::Layer {
public:
    using Callback = std::function<void(engine::Ref*)>;

    static CookResultLayer* create();
    bool init() override;

    void setCallbacks(Callback ok, Callback retry, Callback share);

    // Shows the success elements for sweet `sweetID` named `name` with its display offset,
    // with their entrance animations.
    void showSuccess(int sweetID, const std::string& name, int offset);
    // Shows the side-product plate with one unit of `mat`.
    void showSidePlate(const Mat& mat);
    void showFailure();
    // Hides every result element and stops their animations.
    void hideAll();

    bool isSuccessShown() const;
    bool isFailureShown() const;

    engine::Sprite* getTitle() const { return myTitle; }
    engine::Sprite* getCircle() const { return myCircle; }
    engine::Sprite* getSweetPicture() const { return mySweetPicture; }
    engine::Label* getNameLabel() const { return myNameLabel; }
    engine::Sprite* getSidePlate() const { return mySidePlate; }
    engine::Label* getSideNameLabel() const { return mySideName; }
    engine::Sprite* getFailure() const { return myFailure; }
    engine::MenuItemImage* getOkButton() const { return myOkButton; }
    engine::MenuItemImage* getShareButton() const { return myShareButton; }
    engine::MenuItemImage* getRetryButton() const { return myRetryButton; }

private:
    CookResultLayer() = default;
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

    void layoutSuccess();
    void clearCircle();

    Callback myOkCallback;
    Callback myRetryCallback;
    Callback myShareCallback;
    // Children (retained through the tree).
    engine::Sprite* myTitle = nullptr;
    engine::Sprite* myCircle = nullptr;
    engine::Sprite* mySweetPicture = nullptr;
    engine::Label* myNameLabel = nullptr;
    engine::Scale9Sprite* myNamePlate = nullptr;  // holds the name label
    engine::Sprite* mySidePlate = nullptr;
    engine::Sprite* mySidePicture = nullptr;
    engine::Label* mySideName = nullptr;
    engine::Sprite* myFailure = nullptr;
    engine::Menu* myMenu = nullptr;
    engine::MenuItemImage* myOkButton = nullptr;
    engine::MenuItemImage* myShareButton = nullptr;
    engine::MenuItemImage* myRetryButton = nullptr;
};
