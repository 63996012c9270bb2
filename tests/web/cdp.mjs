// A small client of the DevTools protocol over Chromium's --remote-debugging-pipe (file
// descriptors 3 and 4, one JSON message per NUL-terminated chunk). No packages needed.

import { spawn } from "node:child_process";

export class Browser {
  constructor(chromium, userDataDir, size) {
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.buffer = Buffer.alloc(0);
    this.process = spawn(chromium, [
      "--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--remote-debugging-pipe", "--no-first-run", "--no-default-browser-check", "--disable-extensions",
      "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
      `--user-data-dir=${userDataDir}`, `--window-size=${size.width},${size.height}`, "about:blank",
    ], { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    this.stderr = "";
    this.process.stderr.on("data", (d) => { this.stderr = (this.stderr + d).slice(-20000); });
    this.process.stdio[4].on("data", (chunk) => this.onData(chunk));
    this.exited = new Promise((resolve) => this.process.on("exit", resolve));
  }

  onData(chunk) {
    this.buffer = Buffer.concat([this.buffer, chunk]);
    let end;
    while ((end = this.buffer.indexOf(0)) >= 0) {
      const message = JSON.parse(this.buffer.subarray(0, end).toString("utf8"));
      this.buffer = this.buffer.subarray(end + 1);
      if (message.id !== undefined && this.pending.has(message.id)) {
        const { resolve, reject } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error) reject(new Error(JSON.stringify(message.error))); else resolve(message.result);
      } else {
        for (const listener of this.listeners) listener(message);
      }
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.process.stdio[3].write(JSON.stringify(message) + "\0");
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  on(listener) { this.listeners.push(listener); }

  // The first page target, attached with its own session.
  async page() {
    const { targetInfos } = await this.send("Target.getTargets");
    const target = targetInfos.find((t) => t.type === "page");
    const { sessionId } = await this.send("Target.attachToTarget", { targetId: target.targetId, flatten: true });
    return new Page(this, sessionId);
  }

  async close() {
    try { await Promise.race([this.send("Browser.close"), new Promise((r) => setTimeout(r, 3000))]); } catch (e) { /* gone */ }
    const timer = setTimeout(() => this.process.kill("SIGKILL"), 5000);
    await this.exited;
    clearTimeout(timer);
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];
    browser.on((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === "Runtime.consoleAPICalled") {
        this.console.push(m.params.args.map((a) => a.value ?? a.description ?? "").join(" "));
      } else if (m.method === "Runtime.exceptionThrown") {
        this.console.push("exception: " + (m.params.exceptionDetails.exception?.description ?? m.params.exceptionDetails.text));
      }
    });
  }
  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }
  async init() {
    await this.send("Page.enable");
    await this.send("Runtime.enable");
  }
  async evaluate(expression) {
    const r = await this.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error("evaluate: " + (r.exceptionDetails.exception?.description ?? r.exceptionDetails.text));
    return r.result.value;
  }
  async navigate(url) {
    const loaded = new Promise((resolve) => {
      const listener = (m) => { if (m.sessionId === this.sessionId && m.method === "Page.loadEventFired") resolve(); };
      this.browser.on(listener);
    });
    await this.send("Page.navigate", { url });
    await loaded;
  }
  // Polls `expression` until it is truthy; its value, or throws after `ms`.
  async waitFor(expression, ms, what) {
    const until = Date.now() + ms;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > until) throw new Error(`timed out after ${ms} ms waiting for ${what ?? expression}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }
  async click(x, y) {
    for (const type of ["mousePressed", "mouseReleased"]) {
      await this.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 });
      await new Promise((r) => setTimeout(r, 60));
    }
  }
}
