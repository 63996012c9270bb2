# The tutorials' part of the menu scene: the overlay's object ("GUITutorialCont" with its
# window and top-bar layers), the tutorial windows, and the overlay's templates (the
# character with both bubble layouts and the three highlights), written by menu_scene.py.

INK = "#1b4a7a"
SHADE = [0.008, 0.047, 0.11]   # the darkening round a highlight's hole (the art's colour)
BUBBLE_W = 820
WRAP = 28                      # characters per line of a bubble


def overlay(h, z):
    node = h["node"]
    return node("GUITutorialCont", [0, 0, z], [
        {"type": "GUITutorialCont", "windowCont": "WindowCont", "topBarCont": "TopBarCont"}], [
        node("WindowCont", [0, 0, 0], [{"type": "GUIWindowContainer"}]),
        # The top-bar steps' layer moves with the menu's top bar.
        node("TopBarCont", [0, 0, 0], [{"type": "SidePanelScript", "position": "TopHalf",
                                        "height": h["TOP_BAR_HEIGHT"]}]),
    ])


def creature(h):
    node, sprite, sliced, text, UI, MN = h["node"], h["sprite"], h["sliced"], h["text"], h["UI"], h["MN"]
    def layout(name, height, extra):
        return node(name, [0, 0, 0], children=[
            node("Back", [0, 0, 0], [sliced(MN, "tutorial_bubble", BUBBLE_W, height)]),
            node("Text", [20, height / 2 - 150 if extra else 0, -1],
                 [text("", 42, INK, maxChars=240, font=h["BOLD"])]),
        ] + extra)
    cont = node("Continue", [20, -110, -2], [
        sliced(UI, "button_blue", 380, 120), {"type": "BoxCollider", "size": [380, 120, 1]},
        {"type": "UIButton", "pressedColor": [0.85, 0.85, 0.85, 1],
         "onClick": {"target": "../../..", "method": "OnButton"}}], [
        node("Label", [0, 4, -1], [text("Continue", 48)])])
    return node("TutorialCreature", None, [
        {"type": "TutorialCreature", "bubbleCont": "Bubble", "normalTextCont": "Bubble/Normal",
         "buttonTextCont": "Bubble/Button", "colliderBg": "Catcher", "bubbleTextNormal": "Bubble/Normal/Text",
         "bubbleTextButton": "Bubble/Button/Text", "continueText": "Bubble/Button/Continue/Label",
         "idle": "Body", "wrap": WRAP}], [
        # Taps anywhere but on the button end here while the button shows.
        node("Catcher", [0, 0, 20], [{"type": "BoxCollider", "size": [6000, 8000, 1]}], active=False),
        node("Body", [0, 0, 0], [sprite(MN, "tutorial_creature")]),
        node("Bubble", [480, 120, -10], children=[
            layout("Normal", 300, []),
            layout("Button", 420, [cont]),
        ]),
    ])


def highlights(h):
    node, sprite, UI, MN = h["node"], h["sprite"], h["UI"], h["MN"]
    dark = SHADE + [0]
    def quad(name, x, y, sx, sy):
        return node(name, [x, y, 0], [sprite(UI, "white", color=dark)], scale=[sx, sy, 1])
    circle = node("TutorialHighlightCircle", None, [
        sprite(MN, "tutorial_hole_circle", color=[1, 1, 1, 0]), {"type": "TutorialHighlight"}], [
        # The rest of the screen, darkened with the hole's square (8 px sprite scaled); each
        # abuts the square (an overlap shows as a darker line where the hole is scaled up).
        quad("Left", -2256, 0, 500, 1200), quad("Right", 2256, 0, 500, 1200),
        quad("Top", 0, 2256, 64, 500), quad("Bottom", 0, -2256, 64, 500),
    ])
    def blocker(name, cx, cy, sx, sy):
        return node(name, [0, 0, -1], [{"type": "BoxCollider", "center": [cx, cy, 0], "size": [sx, sy, 1]}])
    # A narrow ring round the frame; the shades (placed by the highlight's Scale) darken
    # the rest of the screen.
    rect = node("TutorialHighlightRectangle", None, [
        {"type": "SlicedSpriteEdge", "collection": MN, "sprite": "tutorial_hole_rect", "dimensions": [200, 200],
         "dimensionsEdge": [40, 40], "border": [0.375, 0.375, 0.375, 0.375], "borderOnly": True,
         "anchor": "MiddleCenter", "color": [1, 1, 1, 0]},
        {"type": "TutorialHighlight", "colliders": ["Left", "Right", "Top", "Bottom"],
         "shades": ["ShadeLeft", "ShadeRight", "ShadeTop", "ShadeBottom"]}], [
        blocker("Left", -3000, 0, 6000, 12000), blocker("Right", 3000, 0, 6000, 12000),
        blocker("Top", 0, 3000, 12000, 6000), blocker("Bottom", 0, -3000, 12000, 6000),
        quad("ShadeLeft", 0, 0, 1, 1), quad("ShadeRight", 0, 0, 1, 1),
        quad("ShadeTop", 0, 0, 1, 1), quad("ShadeBottom", 0, 0, 1, 1),
    ])
    none = node("TutorialHighlightNone", None, [{"type": "TutorialHighlight"}])
    return [circle, rect, none]


def templates(h):
    return [creature(h)] + highlights(h)


def windows(h):
    node, window, button, text, sprite, sliced = h["node"], h["window"], h["button"], h["text"], h["sprite"], h["sliced"]
    UI, MN, BD = h["UI"], h["MN"], h["BD"]
    results = window("GameEndedTutorial", -165, 1100, 1300, "Well done!", [
        node("ScoreLabel", [0, 360, -2], [text("", 48, INK)]),
        node("Score", [0, 250, -2], [text("0", 110, "#ff9b21")]),
        node("Bonus", [0, 150, -2], [text("", 40, INK, maxChars=60, inlineColors=[[0.95, 0.45, 0.1, 1]])]),
        node("Coins", [-220, 0, -2], children=[
            node("Back", [40, 0, 0], [sliced(MN, "top_bar_slot", 300, 90)]),
            node("Icon", [-70, 0, -1], [sprite(UI, "currency_coins")]),
            node("Text", [60, 2, -1], [text("0", 52)])]),
        node("Xp", [220, 0, -2], children=[
            node("Back", [40, 0, 0], [sliced(MN, "top_bar_slot", 300, 90)]),
            node("Icon", [-70, 0, -1], [sprite(BD, "top_bar_xp")]),
            node("Text", [60, 2, -1], [text("0", 52)])]),
        button("Play", [0, -420, -2], "button_highlight", 480, 150, "Close", "../..", label="Play", size=60),
    ], close=False, extra={"closeButton": "Cont/Play"},
        scripts=[{"type": "GameEndedTutorialWindow", "scoreLabel": "Cont/ScoreLabel", "scoreText": "Cont/Score",
                  "scoreBonus": "Cont/Bonus", "coinsIcon": "Cont/Coins/Icon", "xpIcon": "Cont/Xp/Icon",
                  "coinsText": "Cont/Coins/Text", "xpText": "Cont/Xp/Text", "buttonObj": "Cont/Play",
                  "buttonText": "Cont/Play/Label"}])
    # The team choice of the team-battle tutorial: a team figure over each button.
    def team(name, x, mascot, colour, method):
        return node(name, [x, -40, -2], children=[
            # The figure bobs round its holder's origin; the holder keeps it above the name.
            node("Figure", [0, 60, 0], children=[node("Boss", [0, 0, 0], [sprite(MN, mascot)], scale=[0.9, 0.9, 1])]),
            node("Name", [0, -110, -1], [text("", 44, colour)]),
            button("Join", [0, -240, -1], "button_highlight", 380, 130, method, "../../..", label="Join", size=50),
        ])
    select_team = window("TutorialSelectTeam", -168, 1100, 1200, "Team Battle", [
        node("Title", [0, 370, -2], [text("", 44, INK, maxChars=120, inlineColors=[[0.95, 0.45, 0.1, 1]])]),
        team("Red", -250, "mascot_red", "#c8281e", "SelectRed"),
        team("Blue", 250, "mascot_blue", "#1e5ac8", "SelectBlue"),
    ], close=False, scripts=[{"type": "TutorialSelectTeam", "title": "Cont/Title", "teamRed": "Cont/Red/Name",
                              "teamBlue": "Cont/Blue/Name", "bossRed": "Cont/Red/Figure/Boss",
                              "bossBlue": "Cont/Blue/Figure/Boss"}])
    # The out-of-lives tutorial's lives window: five hearts, the gift, Refill Lives for 9.
    hearts = [node("Heart%d" % i, [-280 + 140 * i, 230, -2], [sprite(UI, "top_bar_life")], scale=[1.2, 1.2, 1]) for i in range(5)]
    lives = window("LivesWindowTutorial", -169, 1100, 1200, "", hearts + [
        node("Amount", [0, 110, -2], [text("", 56, INK)]),
        node("Gift", [0, -20, -2], [text("", 44, INK, maxChars=80)]),
        node("GemsIcon", [0, -130, -2], [sprite(UI, "currency_gems")]),
        button("Refill", [0, -330, -2], "button_highlight", 560, 150, "BuyLives", "../..", label="", labelName="Text",
               size=54, extra=[node("Cost", [0, -110, 0], [text("", 40, INK)])]),
    ], close=False, ribbonName="Title",
        scripts=[{"type": "LivesWindowTutorial", "titleText": "Cont/Ribbon/Title", "giftText": "Cont/Gift",
                  "costText": "Cont/Refill/Cost", "buttonText": "Cont/Refill/Text", "amountText": "Cont/Amount",
                  "heartSprites": ["Cont/Heart%d" % i for i in range(5)], "gemsIcon": "Cont/GemsIcon"}])
    return [results, select_team, lives]
