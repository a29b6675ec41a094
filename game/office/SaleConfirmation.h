#pragma once
// The shop window's record panel, in one of two views built by `init(mode)`:
// - the sales view (`MODE_SALES`): one row per distinct sweet on sale with its count, and the
//   sales history, newest first;
// - the voice view (`MODE_VOICES`): the newest mission voice of the voice history with its
//   mission's name and text, and the earlier voices below.
// The lists are snapshots taken when the panel is built. The shop window makes a new panel
// for every press of its buttons; `hide()` (the close button) leaves the panel in place and
// the shop window removes it when it is hidden itself.
//
// While shown the panel is modal (it claims every touch its content leaves), so nothing of
// the shop window beneath reacts; the main scene's footer is drawn above it and stays usable.

#include <vector>

#include "engine/core/ScrollViewDelegate.h"
#include "kitchen/MainMenu.h"
#include "kitchen/ScrollList.h"

struct ScreenContext;

namespace engine {
class Label;
class MenuItem;
class MenuItemImage;
class ScrollView;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class DessertManager;

class SaleConfirmation : public MainMenu, public engine::ScrollViewDelegate {
public:
    static constexpr int MODE_SALES = 0;
    static constexpr int MODE_VOICES = 1;
    static constexpr float SWEET_ROW_PITCH = 130.0f;
    static constexpr float VOICE_ROW_PITCH = 140.0f;

    static SaleConfirmation* create(ScreenContext& context);
    ~SaleConfirmation() override;

    bool init() override;
    // Builds the panel of a view; a mode other than the two builds the frame only.
    virtual bool init(int mode);
    virtual void deinit();
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void hide() override;
    void show() override;

    void closeBtnCallback(engine::Ref* sender);
    void btnBtnCallback(engine::Ref* sender);

    // One scrolling list of the panel: its window and its rows, top row first.
    using List = ScrollList;

    int getMode() const { return myMode; }
    engine::Scale9Sprite* getFrame() const { return myFrame; }
    engine::MenuItemImage* getCloseButton() const { return myCloseButton; }
    // Sales view: [0] the sweets on sale, [1] the sales history. Voice view: [0] the earlier
    // voices.
    const std::vector<List>& getLists() const { return myLists; }
    // The newest mission voice's title and text (voice view), or nullptr.
    engine::Label* getMissionTitle() const { return myMissionTitle; }
    engine::Label* getMissionText() const { return myMissionText; }

    // The viewport heights of the three lists on a screen of that visible height.
    static float stockViewHeight(float visibleHeight);
    static float historyViewHeight(float visibleHeight);
    static float voiceViewHeight(float visibleHeight);

protected:
    explicit SaleConfirmation(ScreenContext& context) : myContext(context) {}

private:
    void initGUI() override;
    void addTitle(const char* pattern, float y);
    void createStockList();
    void createHistoryList();
    void createCurrentVoice();
    void createVoiceHistory();
    // Wraps the rows into a scroll view standing at `origin` in the frame, top row at the top.
    // The empty list's line (the key of the string tables), centred on the frame.
    void addEmptyNote(const List& list, const char* key) const;
    List& addList(float viewHeight, float pitch, const std::vector<engine::MenuItem*>& rows,
                  const engine::Vec2& origin);

    int myMode = -1;
    DessertManager* myDessertManager = nullptr;  // the main scene's
    engine::Scale9Sprite* myFrame = nullptr;
    engine::MenuItemImage* myCloseButton = nullptr;
    engine::Label* myMissionTitle = nullptr;
    engine::Label* myMissionText = nullptr;
    std::vector<List> myLists;
    ScreenContext& myContext;
};
