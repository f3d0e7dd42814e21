# right: asks whether the item is there at all, with an f-string message
class OutOfStockError(Exception):
    pass



def sell(stock, item, amount):
    if item not in stock or stock[item] < amount:
        raise OutOfStockError(f"only {stock.get(item, 0)} {item} left")
    stock[item] -= amount
    return stock[item]


stock = {"apples": 5, "pears": 2}
print(sell(stock, "apples", 3))
try:
    sell(stock, "pears", 4)
except OutOfStockError as error:
    print("Sorry:", error)
print(stock)
