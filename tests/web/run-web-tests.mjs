// The browser build in Debian's headless Chromium, driven over the DevTools protocol:
// the page served by the test game server from loopback (one origin for both), the page
// bridge both ways, what the player sees of the menu, a game started from the canvas, a
// reload, messages from another origin, and a new player's first game with a group
// tapped away. Bounded: every wait has its limit, and the
// whole run stops after MZ_WEB_TEST_SECONDS (default 240).
//
//   node tests/web/run-web-tests.mjs --server build/tests/gameserver/mz-test-server --web build-web/web
//        [--chromium chromium] [--shots DIR]
//
// Prints one line per check and closes with "N passed, N failed"; exits non-zero on a failure.

import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Browser } from "./cdp.mjs";
import { decodePng } from "./png.mjs";

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith("--") ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const chromium = args.chromium ?? "chromium";
const shots = args.shots;
const limitSeconds = Number(process.env.MZ_WEB_TEST_SECONDS ?? 240);
const stopAll = setTimeout(() => { console.log("web tests: over the time limit"); process.exit(3); }, limitSeconds * 1000);

let passed = 0, failed = 0;
const figures = {};
function check(name, ok, detail = "") {
  if (ok) ++passed; else ++failed;
  console.log(`${ok ? "ok" : "FAILED"}: ${name}${detail ? " (" + detail + ")" : ""}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// --- the server ---
const server = spawn(args.server, ["--port", "0", "--web", args.web], { stdio: ["ignore", "pipe", "inherit"] });
const base = await new Promise((resolve, reject) => {
  let text = "";
  server.stdout.on("data", (d) => {
    text += d;
    const m = text.match(/listening on (http:\/\/\S+)/);
    if (m) resolve(m[1]);
  });
  server.on("exit", (code) => reject(new Error("the test server ended (" + code + ")")));
  setTimeout(() => reject(new Error("the test server did not start")), 10000);
});
const origin = base.replace(/\/$/, "");

const profile = mkdtempSync(join(tmpdir(), "mz-web-chromium-"));
const browser = new Browser(chromium, profile, { width: 480, height: 880 });
let page;

// The canvas's place on the page and the screenshot's pixels inside it.
async function canvasShot(name) {
  const rect = await page.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return {x: r.x, y: r.y, w: r.width, h: r.height}; })()");
  const png = await page.screenshot();
  if (shots) writeFileSync(join(shots, name + ".png"), png);
  const image = decodePng(png);
  return { rect, image };
}
// Pixels of the canvas that match `test`: their count and centre, in page coordinates.
function find({ rect, image }, test, area = { top: 0, bottom: 1 }) {
  let count = 0, sx = 0, sy = 0;
  const y0 = Math.round(rect.y + rect.h * area.top), y1 = Math.round(rect.y + rect.h * area.bottom);
  for (let y = y0; y < y1; ++y) {
    for (let x = Math.round(rect.x); x < Math.round(rect.x + rect.w); ++x) {
      const i = (y * image.width + x) * 4;
      if (test(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2])) { ++count; sx += x; sy += y; }
    }
  }
  return { count, share: count / (rect.w * rect.h), x: count ? sx / count : 0, y: count ? sy / count : 0 };
}
function changedShare(a, b) {
  let changed = 0, total = 0;
  for (let y = Math.round(a.rect.y); y < a.rect.y + a.rect.h; ++y) {
    for (let x = Math.round(a.rect.x); x < a.rect.x + a.rect.w; ++x) {
      const i = (y * a.image.width + x) * 4;
      const d = Math.abs(a.image.pixels[i] - b.image.pixels[i]) + Math.abs(a.image.pixels[i + 1] - b.image.pixels[i + 1]) +
        Math.abs(a.image.pixels[i + 2] - b.image.pixels[i + 2]);
      if (d > 60) ++changed;
      ++total;
    }
  }
  return changed / total;
}
const red = (r, g, b) => r > 170 && g < 100 && b < 100;
const green = (r, g, b) => g > 150 && r < 170 && b < 110 && g > r + 30;
const panel = (r, g, b) => r > 190 && g > 220 && b > 235;
const white = (r, g, b) => r > 220 && g > 220 && b > 220;
const logOf = () => page.evaluate("JSON.stringify(mzPage.log.map(e => e.what))").then(JSON.parse);
const logTime = (what) => page.evaluate(`(mzPage.log.find(e => e.what === ${JSON.stringify(what)}) || {}).at`);

try {
  if (shots) mkdirSync(shots, { recursive: true });
  page = await browser.page();
  await page.init();
  await page.send("Emulation.setDeviceMetricsOverride", { width: 480, height: 880, deviceScaleFactor: 1, mobile: false });

  // 1. The page holds back its answer: a record of no user, and a valid record from
  //    another origin, leave the game waiting.
  await page.navigate(base + "index.html?hold=1");
  await page.waitFor("window.mzPage && mzPage.log.some(e => e.what === 'GetHostParams')", 30000, "GetHostParams");
  check("the game asks the page for its start parameters", true);
  const zero = JSON.stringify({ result: 1, sessionId: "s", gameSessionId: 1,
    data: { userId: 0, coins: 200, gems: 9, lives: 5, maxLives: 5, level: 1 } });
  await page.evaluate(`window.postMessage(JSON.stringify({name: "SetParams", param: ${JSON.stringify(zero)}}), location.origin)`);
  // A player of the server's who has been through every tutorial, kept by the page as its own.
  const valid = await page.evaluate(`(async () => {
    const body = new URLSearchParams({ platform: "web", action: "register", levels: "[]", language: "0",
      data: JSON.stringify({ coins: 200, gems: 9, lives: 5, maxLives: 5, level: 1, xp: 0,
        tutorialsDone: [1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13] }) });
    const reply = await (await fetch("synchronize.php", { method: "POST", body })).json();
    localStorage.setItem("marlop-zennik.player", JSON.stringify({ userId: reply.data.userId, hash: reply.data.authHash }));
    return JSON.stringify(reply);
  })()`);
  const foreign = `<script>parent.postMessage(${JSON.stringify(JSON.stringify({ name: "SetParams", param: valid }))}, "*");` +
    `parent.postMessage(${JSON.stringify(JSON.stringify({ name: "StorePurchaseDone", param: "gems", param2: "1000" }))}, "*");</script>`;
  await page.evaluate(`(() => { const f = document.createElement("iframe"); f.src = "data:text/html," + encodeURIComponent(${JSON.stringify(foreign)}); f.style.display = "none"; document.body.appendChild(f); })()`);
  await sleep(2500);
  let log = await logOf();
  check("a record with user id 0 keeps the start-up waiting", !log.includes("LoadingDone"), log.join(","));
  check("a message from another origin changes nothing", !log.includes("LoadingDone") &&
    (await page.evaluate("document.body.classList.contains('loading')")));
  const waiting = await canvasShot("waiting");
  check("while waiting the canvas shows the splash, not the menu", find(waiting, red).share < 0.002);

  // 2. The page's own answer (its stored player, past the tutorials): the menu opens.
  await page.evaluate("mzPage.answer()");
  await page.waitFor("mzPage.log.some(e => e.what === 'LoadingDone')", 30000, "LoadingDone");
  log = await logOf();
  check("a valid record opens the menu and the page hears LoadingDone", log.includes("LoadingDone") &&
    !(await page.evaluate("document.body.classList.contains('loading')")), log.join(","));
  await sleep(1500);
  const menu = await canvasShot("menu");
  // The hub's play bar stands over its tabs, below the top bar.
  const play = find(menu, green, { top: 0.12, bottom: 0.3 });
  const card = find(menu, panel);
  const coin = find(menu, (r, g, b) => r > 200 && g > 150 && g < 215 && b < 80, { top: 0, bottom: 0.12 });
  const hearts = find(menu, (r, g, b) => r > 200 && g < 110 && b > 80 && b < 170, { top: 0, bottom: 0.12 });
  check("the menu shows the hub's green play button", play.share > 0.01, `${(play.share * 100).toFixed(2)} %`);
  check("the menu shows the hub's light panel", card.share > 0.2, `${(card.share * 100).toFixed(2)} %`);
  check("the menu's top bar shows the lives' hearts and the coin", hearts.count > 300 && coin.count > 100,
    `${hearts.count} and ${coin.count} px`);
  const text = find(menu, (r, g, b) => r < 80 && g < 90 && b > 90 && b < 170, { top: 0.4, bottom: 0.6 });
  check("the hub's panel carries its dark blue text", text.count > 300, `${text.count} px`);

  // 4. A tap on the play button leads into a game; a frame time on the board.
  await page.click(play.x, play.y);
  await sleep(1500);
  const afterPlay = await canvasShot("after-play");
  check("a click on the canvas's play button changes the screen", changedShare(menu, afterPlay) > 0.1,
    `${(changedShare(menu, afterPlay) * 100).toFixed(1)} % changed`);
  let board = afterPlay;
  const next = find(afterPlay, green, { top: 0.3, bottom: 0.95 });
  if (next.count > 200) {
    await page.click(next.x, next.y);
    await sleep(3000);
    board = await canvasShot("board");
  }
  const grid = find(board, (r, g, b) => Math.abs(r - g) < 25 && Math.abs(g - b) < 25 && r > 150, { top: 0.2, bottom: 0.85 });
  check("the game's board is on the screen (its grid lines)", grid.share > 0.02, `${(grid.share * 100).toFixed(2)} %`);
  figures.browserFrameMs = await page.evaluate(`new Promise((resolve) => { let n = 0; const t0 = performance.now();
    const step = () => { ++n; if (performance.now() - t0 < 3000) requestAnimationFrame(step); else resolve((performance.now() - t0) / n); };
    requestAnimationFrame(step); })`);
  check("the game keeps drawing frames", figures.browserFrameMs > 0 && figures.browserFrameMs < 1000,
    `${figures.browserFrameMs.toFixed(1)} ms a frame`);

  // 5. A reload keeps the page's player: no new registration, the same user.
  const before = await page.evaluate("localStorage.getItem('marlop-zennik.player')");
  await page.navigate(base + "index.html");
  await page.waitFor("window.mzPage && mzPage.log.some(e => e.what === 'LoadingDone')", 30000, "LoadingDone after the reload");
  log = await logOf();
  figures.returningStartupMs = Math.round(await logTime("LoadingDone"));
  const after = await page.evaluate("localStorage.getItem('marlop-zennik.player')");
  check("a reload keeps the player's record", before && before === after && log.includes("synchronize") && !log.includes("register"),
    log.join(","));
  const stored = await page.evaluate(`new Promise((resolve) => { const r = indexedDB.open("/data"); r.onsuccess = () => {
    const db = r.result; const tx = db.transaction("FILE_DATA", "readonly"); const all = tx.objectStore("FILE_DATA").getAllKeys();
    all.onsuccess = () => resolve(all.result.map(String)); all.onerror = () => resolve([]); }; r.onerror = () => resolve([]); })`);
  check("the game's data folder is kept in the browser's database", stored.some((k) => k.startsWith("/data/")), stored.join(","));

  // 6. A new player, the page's first visit timed from navigation: the page registers
  //    one, and the game sends it into the first game, the tutorial's.
  await page.navigate("about:blank");
  await page.send("Storage.clearDataForOrigin", { origin, storageTypes: "all" });
  await page.navigate(base + "index.html");
  await page.waitFor("window.mzPage && mzPage.log.some(e => e.what === 'LoadingDone')", 30000, "LoadingDone");
  log = await logOf();
  figures.newPlayerStartupMs = Math.round(await logTime("LoadingDone"));
  check("a new player is registered by the page and gets as far as LoadingDone", log.includes("register") && log.includes("LoadingDone"),
    `${figures.newPlayerStartupMs} ms from navigation`);
  await sleep(2500);
  const first = await canvasShot("new-player");
  const bubble = find(first, white, { top: 0, bottom: 0.5 });
  const apart = changedShare(menu, first);
  check("a new player is sent into the first game (the tutorial's bubble over a board, not the hub)",
    bubble.share > 0.03 && apart > 0.3, `bubble ${(bubble.share * 100).toFixed(2)} %, ${(apart * 100).toFixed(1)} % unlike the menu`);
  // The tutorial lights up the group to tap (the rest of the board is dimmed): a tap on
  // it removes the group, and the score moves.
  const lit = find(first, (r, g, b) => g > 170 && r < 120 && b < 120, { top: 0.2, bottom: 0.95 });
  // The score box stands at the right of the game's top row, beside the pause button.
  const scoreClip = { x: first.rect.x + first.rect.w * 0.55, y: first.rect.y + first.rect.h * 0.02,
    width: first.rect.w * 0.3, height: first.rect.h * 0.05, scale: 1 };
  const scoreShot = async () => (await page.send("Page.captureScreenshot", { format: "png", clip: scoreClip })).data;
  const scoreBefore = await scoreShot();
  await page.click(lit.x, lit.y);
  let moved = false;
  for (let i = 0; i < 40 && !moved; ++i) {
    await sleep(100);
    moved = (await scoreShot()) !== scoreBefore;
  }
  await canvasShot("group-removed");
  check("a tap on the lit group removes it (the score moves)", lit.count > 200 && moved, `${lit.count} px lit`);

  const errors = page.console.filter((l) => /exception|Aborted|RuntimeError/.test(l));
  check("no script error or abort on the page", errors.length === 0, errors.slice(0, 3).join(" | "));
} catch (e) {
  check("the run went to its end", false, String(e));
  if (page) console.log(page.console.slice(-20).join("\n"));
} finally {
  await browser.close();
  server.kill("SIGTERM");
  rmSync(profile, { recursive: true, force: true });
  clearTimeout(stopAll);
}
console.log("figures: " + JSON.stringify(figures));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
