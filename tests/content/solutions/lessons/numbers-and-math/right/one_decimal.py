# right: one decimal place, short names
l = float(input("Room length? "))
w = float(input("Room width? "))
print(f"area {l * w:.1f}, perimeter {2 * l + 2 * w:.1f}")
