/*
 * Keeps a screen's shown flag and its visibility in step: both start false and change together, so
 * derived screens should call these versions of show and hide.
 */
#include "kitchen/MainMenu.h"

MainMenu* MainMenu::create() {
    auto* object = new MainMenu();
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

bool MainMenu::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setVisible(false);
    return true;
}

void MainMenu::show() {
    myShowFlag = true;
    setVisible(true);
}

void MainMenu::hide() {
    myShowFlag = false;
    setVisible(false);
}

void MainMenu::update(float /*dt*/) {}
