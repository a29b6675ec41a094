#pragma once
// What a screen asks of the main scene, and nothing more: switch screens, the footer's
// height, the modal flags that lock the screens' buttons, the shop-full alert, the tutorial
// pages and the rating dialog, and the two errands that reach another screen (an ingredient
// gained into the farm's list, the store the street drew for a sale). The main scene
// implements it; screens hold it by reference (see shop/ScreenContext) and never include the
// scene's header.

class Mat;

class Navigation {
public:
    virtual ~Navigation() = default;

    // Screen numbers are those of shop/MainScreens.
    virtual void showMenu(int number) = 0;
    virtual int getCurrentMenu() const = 0;
    virtual float getFooterHeight() const = 0;

    // A modal dialog (the shop-full alert or the rating dialog) is open: screens ignore their
    // buttons meanwhile.
    virtual bool isDialogShowing() const = 0;
    virtual void showCookAlertMsg() = 0;
    virtual void hideCookAlertMsg() = 0;

    virtual void showTutorial(int step) = 0;
    virtual void turnTutorialOff() = 0;
    virtual bool isTutorialShowing() const = 0;
    virtual int getTutorialStep() const = 0;
    virtual void showRate() = 0;

    // Creates the farm hidden if needed and adds the units to its list (index = ID - 1).
    virtual void addMat(Mat* mat, int index, int count) = 0;
    // The store kind the street drew on this visit for a sale (-1: none).
    virtual int getReadyForDiscountMode() const = 0;

protected:
    Navigation() = default;
    Navigation(const Navigation&) = default;
    Navigation& operator=(const Navigation&) = default;
};
