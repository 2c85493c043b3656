// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The log's plot: the bundled chart library, unpacked and started on first
// use, the plot of the moment drawn with it, and a large picture of it with
// its result beneath, for a worksheet or a projector.

export function createLogPlot(page, texts) {
  const $ = (id) => document.getElementById(id);
  let chart = null;

  let chartLibrary = null;
  function loadChartLibrary() {
    chartLibrary ??= (async () => {
      const packed = Uint8Array.from(atob($('chart-library').textContent.trim()), (c) =>
        c.charCodeAt(0),
      );
      const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
      const library = document.createElement('script');
      library.textContent = await new Response(unpacked).text();
      document.head.append(library);
    })();
    return chartLibrary;
  }

  let plotShown = null;
  function show(plot) {
    plotShown = plot;
    // Named at once, also while the library is still being started.
    $('log-plot').setAttribute('aria-label', plot.title);
    if (!window.Chart) {
      // Drawn with the plot of the moment once the library runs.
      loadChartLibrary().then(() => show(plotShown));
      return;
    }
    // Each point carries its error bars' half widths for the plug-in below.
    const points = plot.points.map(([x, y], i) => ({
      x,
      y,
      dx: plot.bars[i]?.[0] ?? 0,
      dy: plot.bars[i]?.[1] ?? 0,
    }));
    const line = plot.line.map(([x, y]) => ({ x, y }));
    if (chart) {
      chart.data.datasets[0].data = points;
      chart.data.datasets[1].data = line;
      chart.options.scales.x.suggestedMax = plot.xMax;
      chart.options.scales.y.suggestedMax = plot.yMax;
      chart.update('none');
      return;
    }
    chart = new window.Chart($('log-plot'), chartConfig(plot, points, line));
    fitToBox();
    new ResizeObserver(fitToBox).observe($('log-plot-box'));
  }

  // The chart takes its box's own size in the page's CSS pixels. The
  // library would measure the box as the screen shows it, which the page's
  // scale has already changed, and the scale would apply twice (a plot
  // larger than its box, over the buttons beneath it).
  function fitToBox() {
    const box = $('log-plot-box');
    if (chart && box.clientWidth > 0) chart.resize(box.clientWidth, box.clientHeight);
  }

  // The chart of the first plot: the rows' points and the line through the
  // origin, on axes from 0, in the page's language and scale.
  function chartConfig(plot, points, line) {
    const axis = (title, max) => ({
      type: 'linear',
      min: 0,
      suggestedMax: max,
      title: { display: true, text: title },
      ticks: { maxTicksLimit: 8 },
    });
    return {
      type: 'scatter',
      data: {
        datasets: [
          {
            label: texts().points,
            data: points,
            backgroundColor: texts().colours.points,
            pointRadius: 4,
          },
          {
            label: texts().fitLine,
            data: line,
            showLine: true,
            pointRadius: 0,
            borderColor: texts().colours.line,
            borderWidth: 2,
          },
        ],
      },
      options: {
        animation: false,
        responsive: false, // sized to its box by fitToBox
        maintainAspectRatio: false,
        locale: page.english ? 'en-GB' : 'de-DE',
        devicePixelRatio: devicePixelRatio * page.fit.scale,
        scales: { x: axis(plot.xTitle, plot.xMax), y: axis(plot.yTitle, plot.yMax) },
        plugins: { legend: { position: 'bottom' } },
      },
      // A white ground, so that the saved picture is not transparent; the
      // points' error bars in both directions.
      plugins: [
        errorBars(texts().colours.points),
        {
          id: 'ground',
          beforeDraw: (c) => {
            c.ctx.save();
            c.ctx.fillStyle = '#ffffff';
            c.ctx.fillRect(0, 0, c.width, c.height);
            c.ctx.restore();
          },
        },
      ],
    };
  }

  // The chart library has no error bars of its own: a plug-in draws them
  // after the points, a line across and one up through each point with a
  // short stroke at each end, in the points' colour.
  function errorBars(colour) {
    return {
      id: 'errorBars',
      afterDatasetsDraw: (c) => {
        const { x, y } = c.scales;
        const ctx = c.ctx;
        const cap = 4;
        ctx.save();
        ctx.strokeStyle = colour;
        ctx.lineWidth = 1.5;
        ctx.beginPath();
        for (const p of c.data.datasets[0].data) {
          const left = x.getPixelForValue(p.x - p.dx);
          const right = x.getPixelForValue(p.x + p.dx);
          const top = y.getPixelForValue(p.y + p.dy);
          const bottom = y.getPixelForValue(Math.max(0, p.y - p.dy));
          const px = x.getPixelForValue(p.x);
          const py = y.getPixelForValue(p.y);
          ctx.moveTo(left, py);
          ctx.lineTo(right, py);
          ctx.moveTo(px, top);
          ctx.lineTo(px, bottom);
          for (const end of [left, right]) {
            ctx.moveTo(end, py - cap);
            ctx.lineTo(end, py + cap);
          }
          for (const end of [top, bottom]) {
            ctx.moveTo(px - cap, end);
            ctx.lineTo(px + cap, end);
          }
        }
        ctx.stroke();
        ctx.restore();
      },
    };
  }

  // The plot drawn anew at least 1600 pixels wide (its lines and letters
  // drawn, not enlarged), with its result beneath it, as a PNG to `done`.
  function picture(done) {
    const canvas = $('log-plot');
    const ratio = chart.options.devicePixelRatio;
    const scale = Math.ceil(1600 / canvas.clientWidth);
    chart.options.devicePixelRatio = scale;
    fitToBox();
    const band = 40 * scale;
    const out = document.createElement('canvas');
    out.width = canvas.width;
    out.height = canvas.height + band;
    const context = out.getContext('2d');
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, out.width, out.height);
    context.drawImage(canvas, 0, 0);
    context.fillStyle = '#000000';
    context.font = `${14 * scale}px ${getComputedStyle(canvas).fontFamily}`;
    context.textBaseline = 'middle';
    context.fillText(
      plotShown.result,
      10 * scale,
      canvas.height + band / 2,
      out.width - 20 * scale,
    );
    chart.options.devicePixelRatio = ratio;
    fitToBox();
    out.toBlob(done, 'image/png');
  }

  return {
    show,
    picture,
    drawn: () => chart !== null,
    // The plot's pixels follow the page's scale.
    rescale(scale) {
      if (!chart) return;
      chart.options.devicePixelRatio = devicePixelRatio * scale;
      fitToBox();
    },
  };
}
