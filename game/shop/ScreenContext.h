#pragma once
// Everything a screen of the main scene works with, by reference: the navigation (what it may
// ask of the scene), the run's state and the catalogs. The main scene owns all of it for the
// run and hands one context to every screen it makes; a screen hands it on to the panels it
// opens. Nothing here is optional: a screen exists only inside the main scene.

class Combination;
class DessertManager;
class MatManager;
class Navigation;
class RunState;
class StoreManager;
class VoiceManager;

struct ScreenContext {
    Navigation& myNavigation;
    RunState& myRun;
    MatManager& myMats;
    DessertManager& myDesserts;
    StoreManager& myStore;
    VoiceManager& myVoices;
    Combination& myCombination;
};
