#pragma once
// The made-sweets file: a picture book of every sweet, nine to a page, on a ring of pages
// that slides sideways by the arrows or a swipe. A sweet the player has made shows its
// picture and opens its details (name, large picture, description); one not made yet shows a
// question mark and does nothing.
//
// Owned by the office: created on first use, added to it and shown; the office polls
// `myCloseRequested` each frame and removes the file once it is set. The office's update
// drives this screen's update. The file's touch listener sees every touch while it is shown
// but claims none from others (swipes start anywhere); the cells sit in scroll menus, so a
// finger that slides does not press the cell it started on.

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "kitchen/MainMenu.h"
#include "office/MadeSweetsPaging.h"

struct ScreenContext;

namespace engine {
class ClippingNode;
class Event;
class Label;
class MenuItem;
class MenuItemImage;
class Node;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace engine

class OfficeMadeDessertDetails : public MainMenu {
public:
    static constexpr int PER_PAGE = 9;
    static constexpr int TOUCH_PRIORITY = 100;
    static constexpr float MOVE_START = 2.0f;  // design pixels before a finger moves the pages

    static OfficeMadeDessertDetails* create(ScreenContext& context);
    bool init() override;

    void initGUI() override;
    // Visible, and listening to touches.
    void show() override;
    void hide() override;
    // The settle of a slide, and the close button and arrows shown exactly without details.
    void update(float dt) override;

    void arrowRightCallback(engine::Ref* sender);
    void arrowLeftCallback(engine::Ref* sender);
    void detailsCallback(engine::Ref* sender, int id);
    void backBtnCallback(engine::Ref* sender);
    void closeBtnCallback(engine::Ref* sender);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A cancelled swipe settles as one that ended.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void showDetails(int id);
    static int getSweetOffset(int id);

    int getPageCount() const { return static_cast<int>(myPages.size()); }
    engine::Node* getPage(int index) const;
    // The cell of sweet `id` (1-based), or nullptr.
    engine::MenuItem* getCell(int id) const;
    engine::Scale9Sprite* getFrame() const { return myFrame; }
    // The stencil that hides the pages outside the frame's window.
    engine::Node* getMask() const;
    engine::MenuItemImage* getArrowLeft() const { return myArrowLeft; }
    engine::MenuItemImage* getArrowRight() const { return myArrowRight; }
    engine::MenuItemImage* getBackButton() const { return myBackButton; }
    engine::MenuItemImage* getCloseButton() const { return myCloseButton; }
    const engine::Label* getMadeCountLabel() const { return myMadeCountLabel; }
    // The catalog's sweets made at least once.
    int madeCount() const;
    engine::Label* getNameLabel() const { return myNameLabel; }
    engine::Label* getDescriptionLabel() const { return myDescriptionLabel; }
    engine::Sprite* getPicture() const { return myPicture; }

    std::vector<engine::Node*> myPages;      // children of the frame, in page order
    std::vector<engine::MenuItem*> myCells;  // in ID order
    int myPageIndex = 0;
    bool mySliding = false;
    int mySlideDirection = MadeSweetsPaging::TOWARDS_NEXT;
    float myPageWidth = 0.0f;
    float myPageGap = 0.0f;
    engine::Vec2 myTouchStart;
    engine::Vec2 myTouchLast;
    bool myTouchActive = false;
    bool myDetailsShown = false;
    bool myCloseRequested = false;

private:
    explicit OfficeMadeDessertDetails(ScreenContext& context) : myContext(context) {}
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

    void buildFrameItems();
    void buildPages();
    engine::MenuItem* buildCell(int id);
    void turn(int direction);
    void placePagesAtRest();
    void removeDetails();

    std::unique_ptr<MadeSweetsPaging> myPaging;
    // Children (retained through the tree).
    engine::ClippingNode* myClipper = nullptr;
    engine::Scale9Sprite* myFrame = nullptr;
    engine::Sprite* myHint = nullptr;
    engine::MenuItemImage* myArrowLeft = nullptr;
    engine::MenuItemImage* myArrowRight = nullptr;
    engine::MenuItemImage* myBackButton = nullptr;
    engine::MenuItemImage* myCloseButton = nullptr;
    engine::Label* myMadeCountLabel = nullptr;
    engine::Label* myNameLabel = nullptr;
    engine::Sprite* myPicture = nullptr;
    engine::Label* myDescriptionLabel = nullptr;
    ScreenContext& myContext;
};
