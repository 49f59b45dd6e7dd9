local s = string.rep("ab", 10)
while #s < 100 do s = s .. s end
return s:sub(2, 5)
