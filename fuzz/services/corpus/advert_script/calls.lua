-- opens a page, then tries what it may not reach
local t = {1, 2, 3}
for i, v in ipairs(t) do t[i] = v * 2 end
LuaF:curlWeb("https://ads.example/" .. string.format("%d", t[3]))
if os then error("os") end
pcall(function() return io.open("x") end)
